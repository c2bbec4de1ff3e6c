/*
 * Implements a drag sound component that plays nothing and registers its loop clip, thresholds and
 * drag state. The checks, drag events and frame update are separate empty bodies, so no drag is
 * detected and no event follows from another.
 */
#include "game/Template/ToolDragAudioPlayer.h"

void ToolDragAudioPlayer::EnableCheckForSound() {}
// lastPosition isn't compared with minDragDistance, and isDragging and wasDragging keep their
// values.
void ToolDragAudioPlayer::CheckForDragging() {}
void ToolDragAudioPlayer::OnDragStart() {}
void ToolDragAudioPlayer::OnDragContinue() {}
void ToolDragAudioPlayer::OnDragEnd() {}
// The three pointers are taken by value and released when the call ends; dragLoopSound isn't
// replaced.
void ToolDragAudioPlayer::SetDragSounds(std::shared_ptr<engine::AudioClip>, std::shared_ptr<engine::AudioClip>,
                                        std::shared_ptr<engine::AudioClip>) {}
void ToolDragAudioPlayer::SetDragStartSound(std::shared_ptr<engine::AudioClip>) {}
// The clip already in dragLoopSound stays there, even when null is passed.
void ToolDragAudioPlayer::SetDragLoopSound(std::shared_ptr<engine::AudioClip>) {}
void ToolDragAudioPlayer::SetDragEndSound(std::shared_ptr<engine::AudioClip>) {}
void ToolDragAudioPlayer::Start() {}
void ToolDragAudioPlayer::Update() {}
void ToolDragAudioPlayer::OnDisable() {}

void ToolDragAudioPlayer::Reflect(engine::TypeInfo<ToolDragAudioPlayer>& t) {
    t.Base<engine::Component>();
    t.Field("dragLoopSound", &ToolDragAudioPlayer::dragLoopSound);
    t.Field("minDragDistance", &ToolDragAudioPlayer::minDragDistance);
    t.Field("dragCheckInterval", &ToolDragAudioPlayer::dragCheckInterval);
    t.Field("lastPosition", &ToolDragAudioPlayer::lastPosition);
    t.Field("lastDragCheckTime", &ToolDragAudioPlayer::lastDragCheckTime);
    t.Field("isDragging", &ToolDragAudioPlayer::isDragging);
    t.Field("wasDragging", &ToolDragAudioPlayer::wasDragging);
    t.Field("isAllowToCheck", &ToolDragAudioPlayer::isAllowToCheck);
    // The four sound setters have no entries, so only the parameterless drag methods are exposed
    // by name.
    t.Method("EnableCheckForSound", &ToolDragAudioPlayer::EnableCheckForSound);
    t.Method("CheckForDragging", &ToolDragAudioPlayer::CheckForDragging);
    t.Method("OnDragStart", &ToolDragAudioPlayer::OnDragStart);
    t.Method("OnDragContinue", &ToolDragAudioPlayer::OnDragContinue);
    t.Method("OnDragEnd", &ToolDragAudioPlayer::OnDragEnd);
}

ENGINE_REGISTER_TYPE(ToolDragAudioPlayer, "ToolDragAudioPlayer")
