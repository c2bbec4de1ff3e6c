/*
 * A static event hub: steps call the two Report methods, and listeners receive the step index,
 * plus a percent value for progress.
 */
#pragma once
#include "engine/core/Event.h"

// Step notifications for the whole program.
class ProcessEvent {
public:
    ProcessEvent() = delete;

    // Being inline, each event is one object shared by all files that include this header.
    static inline engine::Event<int> OnStepCompleted;
    static inline engine::Event<int, float> OnStepProgress;

    static void ReportStepComplete(int stepIndex) {
        if (OnStepCompleted.HasListeners()) OnStepCompleted.Invoke(stepIndex);
    }
    static void ReportProgress(int stepIndex, float percent) {
        if (OnStepProgress.HasListeners()) OnStepProgress.Invoke(stepIndex, percent);
    }
};
