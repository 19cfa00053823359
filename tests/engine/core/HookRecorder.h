/*
 * Gives tests a behaviour that logs its lifecycle hooks as they arrive; recorders that share one
 * journal show the order of hooks across objects. FixedUpdate, Update and LateUpdate entries can
 * be turned off with recordFrames, so longer runs stay readable.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace enginetest {

/// Writes "label:Hook" into a shared journal for every lifecycle hook it receives.
class HookRecorder : public engine::Behaviour {
public:
    HookRecorder(std::vector<std::string>& journal, std::string label)
        : journal(journal), label(std::move(label)) {}

    bool recordFrames = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { NoteFrame("FixedUpdate"); }
    void Update() override { NoteFrame("Update"); }
    void LateUpdate() override { NoteFrame("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(label + ":" + hook); }
    void NoteFrame(const char* hook) {
        if (recordFrames) Note(hook);
    }
    // Held by reference: the journal must outlive the recorder, whose OnDisable and OnDestroy
    // still write to it.
    std::vector<std::string>& journal;
    std::string label;
};

}  // namespace enginetest
