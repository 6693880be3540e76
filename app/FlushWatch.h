#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/PreferenceStore.h"

namespace castle {

// A preference store that passes everything to another one and watches its flushes, for the test that
// kills the program mid-run: after each successful Save it appends what this run has written so far
// (deleted keys as null) as one JSON line to a log, and it can kill the process right after the N-th.
class FlushWatch final : public engine::PreferenceStore {
public:
    // killAfterFlush 0 never kills; an empty log path keeps no log.
    FlushWatch(std::unique_ptr<engine::PreferenceStore> inner, std::string logPath, int killAfterFlush);

    std::optional<engine::PreferenceValue> Get(std::string_view key) const override;
    void Set(std::string_view key, engine::PreferenceValue value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    bool HasUnsavedChanges() const override;

    // A value as the log writes it: {"int": n}, {"floatBits": the float's bits}, {"string": text}; null when absent.
    static nlohmann::json Encoded(const std::optional<engine::PreferenceValue>& value);

private:
    std::unique_ptr<engine::PreferenceStore> inner_;
    std::string logPath_;
    int killAfterFlush_;
    int flushes_ = 0;
    bool cleared_ = false;
    std::map<std::string, std::optional<engine::PreferenceValue>, std::less<>> written_;
};

}  // namespace castle
