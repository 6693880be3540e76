#pragma once
#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace enginetests {

// A test whose log is kept for reading back instead of echoed.
class QuietLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Debug::BeginCapture();
    }
    void TearDown() override {
        engine::Debug::EndCapture();
        engine::Debug::SetEcho(true);
    }
    // Error lines captured since the last ClearCaptured.
    static int Errors() {
        int n = 0;
        for (const auto& e : engine::Debug::Captured()) n += e.type == engine::LogType::Error;
        return n;
    }
};

}  // namespace enginetests
