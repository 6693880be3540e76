#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerParameterType.h"
#include "engine/core/Component.h"

namespace engine {

// Drives a model's animation from named parameters. The template declares the parameters
// (AddParameter); game code sets and reads them by name or by StringToHash id. Setting or reading
// a parameter that was not declared, or as the wrong kind, logs a warning and changes nothing.
// A trigger stays set until ResetTrigger.
class Animator : public Component {
public:
    // One declared parameter and its current value.
    struct Parameter {
        std::string name;
        int nameHash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0.f;
        int intValue = 0;
        bool boolValue = false;
    };

    // Playback rate; 0 freezes the animation.
    float speed = 1.f;

    // The stable id of a parameter name.
    static int StringToHash(std::string_view name);

    // Declares a parameter (template side); declaring an existing name keeps the first.
    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    // Whether the template declared a parameter of that name (or id).
    bool HasParameter(std::string_view name) const;
    bool HasParameter(int id) const;
    // The declared parameters in declaration order.
    const std::vector<Parameter>& parameters() const { return parameters_; }
    int parameterCount() const { return int(parameters_.size()); }

    // Bool parameters (a trigger reads as a bool too).
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    // Float parameters.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    // Int parameters.
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    // Triggers: set until reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // Seconds of animation played so far: game time times speed while enabled.
    float playbackTime() const { return playbackTime_; }

protected:
    void Update() override;

private:
    Parameter* Find(int hash);
    const Parameter* Find(int hash) const;
    // The parameter when it exists with that kind; otherwise null after a warning (naming it by its id
    // when shownName is empty).
    Parameter* Expect(int hash, std::string_view shownName, AnimatorControllerParameterType type);
    const Parameter* Expect(int hash, std::string_view shownName, AnimatorControllerParameterType type) const;

    std::vector<Parameter> parameters_;
    float playbackTime_ = 0.f;
};

}  // namespace engine
