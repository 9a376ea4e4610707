/*
 * Plays commands from a growing text file on a virtual SDL controller. Attach makes the device,
 * gives it a mapping and opens it; from then on Step, called once a frame, takes in new bytes,
 * cuts them into lines and plays at most one. A pressed button is remembered and let go by the
 * following Step before anything else is read. Until Attach succeeds, Step does nothing.
 */
#include "platform/sdl/VirtualPad.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// The controller's buttons and axes are numbered as SDL numbers a
// controller's, and the mapping says so.
constexpr int kButtons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
// Axes count up to the right stick's y, which leaves the triggers out; the mapping names none
// either.
constexpr int kAxes = SDL_CONTROLLER_AXIS_RIGHTY + 1;
// Starts with a comma because Attach puts the device's GUID before it. The b and a numbers must
// match the SDL enum values that Play passes as button and axis indices.
constexpr const char* kMapping = ",Quillmere virtual pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,"
                                 "rightstick:b8,leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,"
                                 "dpright:b14,leftx:a0,lefty:a1,rightx:a2,righty:a3,";

// Names match exactly, capitals included; anything else gives -1, which Play reports.
int ButtonNamed(const std::string& name) {
    static const std::pair<const char*, int> names[] = {{"A", SDL_CONTROLLER_BUTTON_A},
                                                        {"B", SDL_CONTROLLER_BUTTON_B},
                                                        {"X", SDL_CONTROLLER_BUTTON_X},
                                                        {"Y", SDL_CONTROLLER_BUTTON_Y},
                                                        {"Back", SDL_CONTROLLER_BUTTON_BACK},
                                                        {"Start", SDL_CONTROLLER_BUTTON_START},
                                                        {"LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
                                                        {"RightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
                                                        {"Up", SDL_CONTROLLER_BUTTON_DPAD_UP},
                                                        {"Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                                                        {"Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                                                        {"Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
    for (const auto& [text, button] : names)
        if (name == text) return button;
    return -1;
}

// Clamps to -1 to 1 and scales by 32767, so both directions reach equally far: 0.5 becomes 16384
// and -1 becomes -32767.
Sint16 AxisValue(float value) {
    return static_cast<Sint16>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, value)) * 32767.0f));
}

} // namespace

// The joystick is closed before its device is detached. A device index of 0 or more means the
// subsystem is still held, which also covers an Attach that failed after making the device.
VirtualPad::~VirtualPad() {
    if (m_Joystick) SDL_JoystickClose(m_Joystick);
    if (m_DeviceIndex >= 0) {
        SDL_JoystickDetachVirtual(m_DeviceIndex);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool VirtualPad::Attach(const std::filesystem::path& commands, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no game controllers: ") + SDL_GetError();
        return false;
    }
    m_DeviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, 0);
    if (m_DeviceIndex < 0) {
        error = std::string("the virtual controller could not be made: ") + SDL_GetError();
        // With no device index the destructor will not give the subsystem back, so it is given
        // back here.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        m_DeviceIndex = -1;
        return false;
    }
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(m_DeviceIndex), guid, sizeof guid);
    // The mapping is found by GUID, and it is what lets SDL treat the joystick as a game
    // controller. Both 1 (added) and 0 (updated) are success.
    if (SDL_GameControllerAddMapping((std::string(guid) + kMapping).c_str()) < 0) {
        error = std::string("the virtual controller has no mapping: ") + SDL_GetError();
        return false;
    }
    m_Joystick = SDL_JoystickOpen(m_DeviceIndex);
    if (!m_Joystick) {
        error = std::string("the virtual controller could not be opened: ") + SDL_GetError();
        return false;
    }
    m_File = commands;
    return true;
}

// Opens the file afresh on each call and goes on from the byte reached last, so the file may
// appear after Attach. Binary mode keeps the byte count equal to the file offset.
void VirtualPad::ReadNewLines() {
    std::ifstream in(m_File, std::ios::binary);
    if (!in) return;
    in.seekg(m_Read);
    std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_Read += static_cast<std::streamoff>(chunk.size());
    m_Partial += chunk;
    // Only finished lines are queued: from "press A\nsti" the first goes to the queue and "sti"
    // waits for the rest of its line.
    for (std::size_t end = m_Partial.find('\n'); end != std::string::npos; end = m_Partial.find('\n')) {
        std::string line = m_Partial.substr(0, end);
        m_Partial.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) m_Commands.push_back(line);
    }
}

void VirtualPad::Step() {
    if (!m_Joystick) return;
    // Releasing takes a whole step, so two "press A" lines run as press, release, press, release
    // over four frames and the game sees two separate presses.
    if (m_Held >= 0) {
        SDL_JoystickSetVirtualButton(m_Joystick, m_Held, 0);
        m_Held = -1;
        return;
    }
    ReadNewLines();
    if (m_Commands.empty()) return;
    // Copied because pop_front destroys the queued string.
    const std::string line = m_Commands.front();
    m_Commands.pop_front();
    Play(line);
}

void VirtualPad::Play(const std::string& line) {
    std::istringstream words(line);
    std::string action, name;
    words >> action >> name;
    if (action == "press") {
        const int button = ButtonNamed(name);
        if (button < 0) {
            Log::Error("Virtual pad: unknown button \"" + name + "\"");
            return;
        }
        SDL_JoystickSetVirtualButton(m_Joystick, button, 1);
        m_Held = button;
    } else if (action == "stick" && (name == "left" || name == "right")) {
        float x = 0.0f, y = 0.0f;
        // Both numbers are read before an axis is touched, so a faulty line leaves the stick where
        // it was.
        if (!(words >> x >> y)) {
            Log::Error("Virtual pad: \"" + line + "\" wants x and y");
            return;
        }
        // Relies on SDL numbering each stick's y axis right after its x axis, which is why first +
        // 1 is the y axis.
        const int first = name == "left" ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
        SDL_JoystickSetVirtualAxis(m_Joystick, first, AxisValue(x));
        // SDL's sticks point down for positive y.
        SDL_JoystickSetVirtualAxis(m_Joystick, first + 1, AxisValue(-y));
    } else {
        Log::Error("Virtual pad: cannot play \"" + line + "\"");
    }
}

} // namespace engine::sdl
