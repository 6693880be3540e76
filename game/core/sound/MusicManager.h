#pragma once
#include <map>
#include <memory>
#include <set>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/sound/MusicType.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Plays one of three looping tracks on a single source, cross-fading on real time at every switch
// and resuming each track where it was left. Kept across scene loads; a second one removes itself.
class MusicManager : public engine::Behaviour {
public:
    // What was last asked for.
    enum class MusicState : int32_t { None = 0, Menu = 1, Calm = 2, Lose = 3 };

    // The manager of the application; cleared when it is destroyed.
    inline static MusicManager* Instance = nullptr;

    // Menu track.
    std::shared_ptr<engine::AudioClip> menuMusic;
    // Calm game track.
    std::shared_ptr<engine::AudioClip> calmGameMusic;
    // Lose track.
    std::shared_ptr<engine::AudioClip> loseMusic;
    // Kept for the designers; nothing plays it.
    std::shared_ptr<engine::AudioClip> battleMusic;
    // Real-time seconds of the fade-out, and again of the fade-in.
    float fadeDuration = 1.5f;
    // Volume of a playing track.
    float maxVolume = 0.8f;
    // The one source; added on creation when not set.
    engine::Ref<engine::AudioSource> musicSource;
    // The running switch.
    engine::RoutineHandle fadeCoroutine;
    // Last requested track.
    MusicState currentState = MusicState::None;
    // Resume position per track, in seconds.
    std::map<MusicType, float> musicPositions;

    // Switches to the menu track unless it is the current state.
    void PlayMenuMusic();
    // Switches to the calm track unless it is the current state.
    void PlayCalmMusic();
    // Switches to the lose track unless it is the current state.
    void PlayLoseMusic();
    // Cuts to a track at its resume position without a fade; the state is left as it is.
    void InstantSwitch(MusicType type);
    // Holds the track where it is.
    void PauseMusic();
    // Continues a held track.
    void ResumeMusic();
    // The volume of a playing track, 0..1, applied at once.
    void SetVolume(float volume);
    // Stops everything and forgets the state; positions are kept.
    void StopMusic();
    // The track will start from its beginning next time (only a track that has a position).
    void ResetMusicPosition(MusicType type);
    // Every track will start from its beginning.
    void ResetAllPositions();

    // True in the menu state.
    bool IsMenuMusicPlaying() const { return currentState == MusicState::Menu; }
    // True in the calm state.
    bool IsCalmMusicPlaying() const { return currentState == MusicState::Calm; }
    // True in the lose state (the battle track is never played).
    bool IsBattleMusicPlaying() const { return currentState == MusicState::Lose; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SwitchMusic(const std::shared_ptr<engine::AudioClip>& clip, MusicType type);
    engine::Routine FadeToClip(std::shared_ptr<engine::AudioClip> clip, MusicType type);
    void SaveCurrentPosition();
    void StopSwitch();
    MusicType TypeOf(const engine::AudioClip* clip) const;
    std::shared_ptr<engine::AudioClip> ClipOf(MusicType type) const;

    // Tracks told to start from the beginning: their still-playing tail (a fade-out) must not
    // write a position back before they start again.
    std::set<MusicType> rewound;
};

}  // namespace game
