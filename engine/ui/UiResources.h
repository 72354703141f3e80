#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace Resources {

/// A picture by resource path ("Icons/Carp" finds "Icons/Carp.png"), decoded once and shared. A missing or
/// unreadable picture writes a warning line and gives the white texture, so the screen still draws.
std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
/// The sprite registered under the path, else a sprite over the whole picture at that path. Nothing, with a
/// warning line, when there is neither.
std::shared_ptr<Sprite> LoadSprite(std::string_view path);
/// Registers a sprite made in code under a path; LoadSprite finds it before looking for a file.
void RegisterSprite(std::string path, std::shared_ptr<Sprite> sprite);
/// Forgets every loaded picture and registered sprite.
void ClearSprites();

}  // namespace Resources
