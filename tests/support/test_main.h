#pragma once

#include <QTest>

namespace firm::test {

// Runs the test class in an application that needs no display.
int runTests(int argc, char** argv, QObject* (*makeTests)());

} // namespace firm::test

#define PELNOR_TEST_MAIN(Tests)                                                                                   \
    int main(int argc, char** argv) {                                                                             \
        return firm::test::runTests(argc, argv, []() -> QObject* { return new Tests; });                          \
    }
