/*
 * Wraps a preference store: each call goes on to the inner store, while a side map remembers what
 * this run changed. Save writes that map to the log only after the inner save succeeded, and does
 * not empty it, so each line holds the run's changes since the last DeleteAll rather than since
 * the last flush.
 */
#include "app/FlushWatch.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace castle {

// Floats go as their bits, so the reader can compare them exactly (NaN and -0 included).
nlohmann::json FlushWatch::Encoded(const std::optional<engine::PreferenceValue>& value) {
    if (!value) return nullptr;
    if (const auto* i = std::get_if<std::int32_t>(&*value)) return {{"int", *i}};
    if (const auto* f = std::get_if<float>(&*value)) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, f, sizeof bits);
        return {{"floatBits", bits}};
    }
    return {{"string", std::get<std::string>(*value)}};
}

FlushWatch::FlushWatch(std::unique_ptr<engine::PreferenceStore> inner, std::string logPath, int killAfterFlush)
    : inner_(std::move(inner)), logPath_(std::move(logPath)), killAfterFlush_(killAfterFlush) {}

std::optional<engine::PreferenceValue> FlushWatch::Get(std::string_view key) const { return inner_->Get(key); }

void FlushWatch::Set(std::string_view key, engine::PreferenceValue value) {
    // Recorded first, because the next line moves the value away.
    written_.insert_or_assign(std::string(key), value);
    inner_->Set(key, std::move(value));
}

bool FlushWatch::HasKey(std::string_view key) const { return inner_->HasKey(key); }

void FlushWatch::DeleteKey(std::string_view key) {
    // Must ask before deleting; a key the store does not hold gets no null entry.
    if (inner_->HasKey(key)) written_.insert_or_assign(std::string(key), std::nullopt);
    inner_->DeleteKey(key);
}

void FlushWatch::DeleteAll() {
    written_.clear();
    // Stays set for the rest of the run, telling the log's reader that keys absent from "values"
    // were wiped rather than left alone.
    cleared_ = true;
    inner_->DeleteAll();
}

bool FlushWatch::Save() {
    if (!inner_->Save()) return false;
    ++flushes_;
    if (!logPath_.empty()) {
        nlohmann::json values = nlohmann::json::object();
        for (const auto& [key, value] : written_) values[key] = Encoded(value);
        const nlohmann::json line = {{"flush", flushes_}, {"cleared", cleared_}, {"values", values}};
        if (std::FILE* log = std::fopen(logPath_.c_str(), "a")) {
            // The replace handler matters because dump throws on invalid UTF-8 by default.
            const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
            std::fwrite(text.data(), 1, text.size(), log);
            std::fclose(log);
        }
    }
    // SIGKILL runs no cleanup, so the log has to be closed before this. The count is at least 1
    // here, so 0 never matches.
    if (flushes_ == killAfterFlush_) std::raise(SIGKILL);
    return true;
}

bool FlushWatch::HasUnsavedChanges() const { return inner_->HasUnsavedChanges(); }

}  // namespace castle
