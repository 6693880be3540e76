#pragma once

namespace engine {

// Where a task stands: still running or waiting, or how it ended.
enum class TaskStatus { Pending, Succeeded, Canceled, Faulted };

}  // namespace engine
