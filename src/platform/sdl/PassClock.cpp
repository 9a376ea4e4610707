/*
 * Charges draws, triangles, time and shaded pixels to whichever pass is current. A frame runs from
 * BeginFrame through any number of Switch calls to EndFrame, and with timing on each of these
 * closes or opens one stretch of work around the shared query and start time. Totals add up over
 * frames and are not reset here.
 */
#include "platform/sdl/PassClock.h"

#include <epoxy/gl.h>

namespace engine::sdl {

namespace {

std::size_t IndexOf(Pass pass) {
    return static_cast<std::size_t>(pass);
}

} // namespace

PassClock::~PassClock() {
    if (m_Query) glDeleteQueries(1, &m_Query);
}

void PassClock::SetTiming(bool timing) {
    m_Timing = timing;
    // The query is made once and kept; without the extension it stays 0, and only time is
    // measured.
    if (timing && !m_Query && epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) glGenQueries(1, &m_Query);
}

const char* PassClock::Name(Pass pass) {
    switch (pass) {
    case Pass::Prepare:
        return "prepare";
    case Pass::Shadows:
        return "shadows";
    case Pass::Opaque:
        return "opaque";
    case Pass::Layer:
        return "layer";
    case Pass::Smoothing:
        return "smoothing";
    case Pass::Finishing:
        return "finishing";
    case Pass::Interface:
        return "interface";
    }
    return "?";
}

void PassClock::BeginFrame(Pass pass) {
    m_RanThisFrame.fill(false);
    m_InFrame = true;
    m_Current = pass;
    m_RanThisFrame[IndexOf(pass)] = true;
    if (m_Timing) {
        // Work queued before the frame is finished first, so that it is not charged to the first
        // pass.
        glFinish();
        m_Since = Clock::now();
        Open();
    }
}

void PassClock::EndFrame() {
    if (!m_InFrame) return;
    Close();
    m_InFrame = false;
    // A pass entered several times in one frame still counts that frame once.
    for (int i = 0; i < Count; ++i)
        if (m_RanThisFrame[static_cast<std::size_t>(i)]) ++m_Totals[static_cast<std::size_t>(i)].frames;
}

Pass PassClock::Switch(Pass pass) {
    const Pass before = m_Current;
    if (!m_InFrame || pass == before) return before;
    Close();
    m_Current = pass;
    m_RanThisFrame[IndexOf(pass)] = true;
    if (m_Timing) Open();
    return before;
}

void PassClock::Open() {
    if (m_Query) glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, m_Query);
}

void PassClock::Close() {
    if (!m_Timing) return;
    if (m_Query) glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    glFinish();
    const Clock::time_point now = Clock::now();
    PassCost& cost = m_Totals[IndexOf(m_Current)];
    cost.milliseconds += std::chrono::duration<double, std::milli>(now - m_Since).count();
    if (m_Query) {
        GLuint64 fragments = 0;
        glGetQueryObjectui64v(m_Query, GL_QUERY_RESULT, &fragments);
        cost.fragments += static_cast<std::int64_t>(fragments);
    }
    // The clock is read again so that waiting for the query's result is not charged to the next
    // pass.
    m_Since = Clock::now();
}

void PassClock::Drew(std::int64_t triangles) {
    PassCost& cost = m_Totals[IndexOf(m_Current)];
    ++cost.draws;
    cost.triangles += triangles;
    m_RanThisFrame[IndexOf(m_Current)] = true;
}

} // namespace engine::sdl
