#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast callback. Add appends (duplicates allowed); Remove drops the last equal handler and
// ignores an absent one; Invoke calls a snapshot, so handlers added or removed meanwhile take
// effect from the next raise. Handlers bound to an object are skipped once it is destroyed. A raise
// allocates nothing: it shares the handler list, and a change made during one copies the list.
template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;
    // Identifies a closure handler for removal.
    using Token = uint64_t;

    // Adds a free closure; keep the token to remove it.
    Token Add(Function fn) { return Push(std::move(fn), nullptr, {}, nullptr); }
    // Adds a closure that lives only as long as the owner object.
    Token Add(const Object* owner, Function fn) { return Push(std::move(fn), owner, {}, nullptr); }
    // Adds a member handler, identified by (object, method).
    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M> Token Add(T* object, M method) {
        return Push([object, method](Args... a) { (object->*method)(a...); }, object, MethodKey(method), &typeid(M));
    }

    void Remove(Token token) {
        RemoveLast([token](const Handler& h) { return h.token == token; });
    }
    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M>
    void Remove(T* object, M method) {
        const auto key = MethodKey(method);
        RemoveLast([&](const Handler& h) {
            return h.object == static_cast<const void*>(object) && h.methodType == &typeid(M) && h.method == key;
        });
    }
    // Drops every handler bound to the object.
    void RemoveAll(const Object* owner) {
        if (!owner || empty()) return;
        std::erase_if(Writable(), [owner](const Handler& h) { return h.owner == owner; });
    }
    void Clear() { handlers_.reset(); }

    void Invoke(Args... args) const {
        if (empty()) return;
        // The list is shared, not copied: changes made meanwhile go to a fresh list (see Writable).
        const std::shared_ptr<const std::vector<Handler>> snapshot = handlers_;
        for (const Handler& h : *snapshot) {
            if (h.ownerHandle && !h.ownerHandle->target) continue;
            h.fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool empty() const { return !handlers_ || handlers_->empty(); }
    size_t size() const { return handlers_ ? handlers_->size() : 0; }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        Function fn;
        const void* object = nullptr;
        const Object* owner = nullptr;
        std::shared_ptr<detail::ObjectHandle> ownerHandle;
        Key method{};
        const std::type_info* methodType = nullptr;
        Token token = 0;
    };

    template <typename M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

    template <typename T>
    Token Push(Function fn, const T* object, Key method, const std::type_info* type) {
        Handler h;
        h.fn = std::move(fn);
        h.object = object;
        if constexpr (std::is_base_of_v<Object, T>) {
            h.owner = object;
            if (object) h.ownerHandle = object->Handle();
        }
        h.method = method;
        h.methodType = type;
        h.token = ++nextToken_;
        Writable().push_back(std::move(h));
        return nextToken_;
    }
    Token Push(Function fn, std::nullptr_t, Key method, const std::type_info* type) {
        return Push<Object>(std::move(fn), static_cast<const Object*>(nullptr), method, type);
    }

    // The list to change: copied first when a raise in progress (or a copy of the event) still
    // reads it, so what that raise calls stays as it was.
    std::vector<Handler>& Writable() {
        if (!handlers_)
            handlers_ = std::make_shared<std::vector<Handler>>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
        return *handlers_;
    }
    template <typename Match>
    void RemoveLast(Match&& match) {
        if (empty()) return;
        const std::vector<Handler>& list = *handlers_;
        for (size_t i = list.size(); i-- > 0;)
            if (match(list[i])) {
                std::vector<Handler>& w = Writable();
                w.erase(w.begin() + std::ptrdiff_t(i));
                return;
            }
    }

    std::shared_ptr<std::vector<Handler>> handlers_;
    Token nextToken_ = 0;
};

// The designer-wired list of callbacks a template sets up (visual hooks and the like).
template <typename... Args>
class EventList {
public:
    using Token = typename Event<Args...>::Token;
    Token AddListener(std::function<void(Args...)> fn) { return event_.Add(std::move(fn)); }
    Token AddListener(const Object* owner, std::function<void(Args...)> fn) { return event_.Add(owner, std::move(fn)); }
    template <typename T, typename M>
    Token AddListener(T* object, M method) {
        return event_.Add(object, method);
    }
    void RemoveListener(Token token) { event_.Remove(token); }
    template <typename T, typename M>
    void RemoveListener(T* object, M method) {
        event_.Remove(object, method);
    }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) const { event_.Invoke(args...); }
    size_t GetListenerCount() const { return event_.size(); }

private:
    Event<Args...> event_;
};

}  // namespace engine
