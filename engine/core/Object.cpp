/*
 * Ids count up from 1; destruction marks the token dead for holders that outlive the object.
 */
#include "engine/core/Object.h"

namespace {
std::int64_t g_nextInstanceId = 0;
}

Object::Object() : token_(std::make_shared<LifeToken>()), instanceId_(++g_nextInstanceId) {}
Object::~Object() { token_->alive = false; }
