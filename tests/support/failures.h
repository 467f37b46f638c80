#pragma once

#include "platform/data/event.h"
#include "platform/data/failure.h"

namespace firm::test {

// The message of the Failure that the work throws.
inline QString failureOf(const Handler& work) {
    try {
        work();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "no failure";
}

} // namespace firm::test
