// A component that writes each lifecycle step it receives into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    // Steps go straight into the caller's vector, so recorders that share one journal leave a
    // single list in call order. The label tells them apart.
    explicit Recorder(Journal& journal, std::string label = "") : journal_(journal), label_(std::move(label)) {}

    // These names are the ones Invoke looks up. The table is a function-local static, built on the
    // first call and shared by all recorders.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table{{
            engine::Method("Ping", &Recorder::Ping),
            engine::Method("Say", &Recorder::Say),
            engine::Method("Count", &Recorder::Count),
        }};
        return table;
    }
    void Ping() { Note("Ping"); }
    void Say(const std::string& what) { Note("Say " + what); }
    void Count(int n) { Note("Count " + std::to_string(n)); }

    // Off by default, so tests can compare the whole journal without one entry per frame.
    bool recordFrames = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordFrames) Note("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // With the label "A" the step "Ping" is stored as "A:Ping"; without a label it stays "Ping".
    void Note(const std::string& step) { journal_.push_back(label_.empty() ? step : label_ + ":" + step); }
    Journal& journal_;
    std::string label_;
};

}  // namespace enginetest
