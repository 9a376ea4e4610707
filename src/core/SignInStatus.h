#pragma once

namespace quillmere {

// What the games service answers to a sign-in.
enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };

} // namespace quillmere
