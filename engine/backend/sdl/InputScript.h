#pragma once
// Recorded and scripted touches for the desktop backend: one event a line,
//
//   # frame finger phase x y
//   12 0 down 540 960
//   13 0 move 560.5 930
//   20 0 up 560.5 930
//
// frame: the frame (counted from 0, the first frame the backend steps)
//        whose input sees the event; frames never go back;
// finger: 0…9; phase: down, move, up or cancel;
// x, y:  screen pixels of the reference resolution (1080 x 1920), from the
//        bottom-left corner.
// Blank lines and text after '#' are ignored. Events of one frame are fed
// in file order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine::sdl {

struct ScriptEvent {
    int frame = 0;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;   // Began, Moved, Ended or Canceled
    Vector2 position;
    bool operator==(const ScriptEvent&) const = default;
};

// False with a message naming the line on the first fault.
bool ParseInputScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error);
bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error);
// One line, without the line break; parses back to the same event.
std::string FormatScriptEvent(const ScriptEvent& e);
// Positions as a recording keeps them (hundredths of a pixel), so a replay
// feeds exactly what the recorded session saw.
Vector2 QuantizeScriptPosition(Vector2 p);

// Feeds one event to the current world's input.
void FeedScriptEvent(const ScriptEvent& e);

}  // namespace engine::sdl
