#include "media/PulseDefaults.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>

#include <mutex>
#include <type_traits>

#include <dlfcn.h>

namespace {

// The few libpulse functions the question needs, found in the library SDL itself loads: the
// program lists neither, and a machine without libpulse has no such server to ask.
struct Pulse
{
    decltype(&pa_mainloop_new) mainloopNew = nullptr;
    decltype(&pa_mainloop_get_api) mainloopApi = nullptr;
    decltype(&pa_mainloop_prepare) prepare = nullptr;
    decltype(&pa_mainloop_poll) poll = nullptr;
    decltype(&pa_mainloop_dispatch) dispatch = nullptr;
    decltype(&pa_mainloop_free) mainloopFree = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_connect) connect = nullptr;
    decltype(&pa_context_get_state) contextState = nullptr;
    decltype(&pa_context_get_server_info) serverInfo = nullptr;
    decltype(&pa_context_disconnect) disconnect = nullptr;
    decltype(&pa_context_unref) contextUnref = nullptr;
    decltype(&pa_operation_get_state) operationState = nullptr;
    decltype(&pa_operation_unref) operationUnref = nullptr;

    bool complete() const
    {
        return mainloopNew && mainloopApi && prepare && poll && dispatch && mainloopFree && contextNew && connect
            && contextState && serverInfo && disconnect && contextUnref && operationState && operationUnref;
    }
};

const Pulse *pulse()
{
    static Pulse functions;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept for the rest of the run, as SDL keeps it.
        void *library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        const auto find = [library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        };
        find(functions.mainloopNew, "pa_mainloop_new");
        find(functions.mainloopApi, "pa_mainloop_get_api");
        find(functions.prepare, "pa_mainloop_prepare");
        find(functions.poll, "pa_mainloop_poll");
        find(functions.dispatch, "pa_mainloop_dispatch");
        find(functions.mainloopFree, "pa_mainloop_free");
        find(functions.contextNew, "pa_context_new");
        find(functions.connect, "pa_context_connect");
        find(functions.contextState, "pa_context_get_state");
        find(functions.serverInfo, "pa_context_get_server_info");
        find(functions.disconnect, "pa_context_disconnect");
        find(functions.contextUnref, "pa_context_unref");
        find(functions.operationState, "pa_operation_get_state");
        find(functions.operationUnref, "pa_operation_unref");
        loaded = functions.complete();
    });
    return loaded ? &functions : nullptr;
}

using Clock = std::chrono::steady_clock;

// Runs the loop until done() or the deadline; false at the deadline or when the loop fails.
template <class Done>
bool runUntil(const Pulse &pa, pa_mainloop *loop, Clock::time_point deadline, Done done)
{
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        if (pa.prepare(loop, int(left.count())) < 0 || pa.poll(loop) < 0 || pa.dispatch(loop) < 0)
            return false;
    }
    return true;
}

} // namespace

PulseDefaults PulseDefaults::ask(std::chrono::milliseconds patience)
{
    PulseDefaults result;
    const Pulse *pa = pulse();
    if (!pa)
        return result;
    const Clock::time_point deadline = Clock::now() + patience;

    pa_mainloop *loop = pa->mainloopNew();
    if (!loop)
        return result;
    pa_context *context = pa->contextNew(pa->mainloopApi(loop), "Tessary");
    if (context && pa->connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
        const bool settled = runUntil(*pa, loop, deadline, [&] {
            const pa_context_state_t state = pa->contextState(context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
        if (!settled) {
            result.answer = Answer::Silent;
        } else if (pa->contextState(context) == PA_CONTEXT_READY) {
            result.answer = Answer::Silent;
            pa_operation *question = pa->serverInfo(
                context,
                [](pa_context *, const pa_server_info *info, void *data) {
                    auto *answer = static_cast<PulseDefaults *>(data);
                    answer->answer = Answer::Answered;
                    answer->sink = info && info->default_sink_name;
                    answer->source = info && info->default_source_name;
                },
                &result);
            if (question) {
                runUntil(*pa, loop, deadline, [&] { return pa->operationState(question) != PA_OPERATION_RUNNING; });
                pa->operationUnref(question);
            }
        }
        pa->disconnect(context);
    }
    if (context)
        pa->contextUnref(context);
    pa->mainloopFree(loop);
    return result;
}
