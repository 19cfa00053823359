#pragma once
// Small scenes for physics tests: boxes, balls and a behaviour that writes down its contacts.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

using engine::GameObject;
using engine::Vector3;

/// A static box collider.
inline GameObject& StaticBox(const std::string& name, const Vector3& position, const Vector3& size,
                             int layer = 0) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>(size);
    return object;
}

/// A dynamic ball of radius 0.5 with mass 1.
inline GameObject& Ball(const std::string& name, const Vector3& position, int layer = 0) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::SphereCollider>(0.5f);
    object.AddComponent<engine::Rigidbody>();
    return object;
}

/// Writes "<receiver> <hook> <other object>" for every contact hook it receives.
class ContactLog : public engine::Behaviour {
public:
    ContactLog(std::vector<std::string>& journal, std::string label)
        : journal(journal), label(std::move(label)) {}

    std::vector<engine::Collision>
        collisions;  // copies of what collision hooks were given (without contacts)
    std::vector<engine::ContactPoint> firstContacts;

protected:
    void OnTriggerEnter(engine::Collider& other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        if (collisions.empty()) firstContacts.assign(c.contacts.begin(), c.contacts.end());
        Keep(c);
        Write("CollisionEnter", *c.collider);
    }
    void OnCollisionStay(const engine::Collision& c) override { Write("CollisionStay", *c.collider); }
    void OnCollisionExit(const engine::Collision& c) override {
        Keep(c);
        Write("CollisionExit", *c.collider);
    }

private:
    void Write(const char* hook, engine::Collider& other) {
        journal.push_back(label + " " + hook + " " + other.Name());
    }
    void Keep(const engine::Collision& c) {
        collisions.push_back(c);
        collisions.back().contacts = {};
    }

    std::vector<std::string>& journal;
    std::string label;
};

/// How many lines of `journal` equal `line`.
inline int CountOf(const std::vector<std::string>& journal, const std::string& line) {
    int count = 0;
    for (const std::string& entry : journal) count += entry == line ? 1 : 0;
    return count;
}

}  // namespace physicstest
