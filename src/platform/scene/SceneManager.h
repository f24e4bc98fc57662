#pragma once
// The scene-loading service: scenes by their index in the game's scene list or by name,
// loads in the background with activation held back, additive loads, background unloads,
// entities kept across loads, and the index of the active scene.
//
// Changes never happen in the middle of a frame: every load is carried out by the owner
// between frames (see ContentSceneManager::tick), as the frame's order requires.

#include <memory>
#include <string_view>

namespace rs {

class Entity;

enum class LoadMode { Single, Additive };

// A running background load or unload. Progress runs from 0 to 0.9 while the files are read
// and, when activation is held back, stays at 0.9 until released; done comes after the
// scene is in place.
class SceneLoad {
 public:
  virtual ~SceneLoad() = default;
  virtual float progress() const = 0;
  virtual bool isDone() const = 0;
  // True when the load could not start or could not read its scene; it then never reports
  // done, and the scene that was up stays.
  virtual bool failed() const = 0;
  virtual bool allowSceneActivation() const = 0;
  virtual void setAllowSceneActivation(bool allow) = 0;
};

class SceneManager {
 public:
  virtual ~SceneManager() = default;

  virtual int sceneCount() const = 0;
  // Index of the active scene (the last one loaded in Single mode); -1 before any.
  virtual int activeSceneIndex() const = 0;
  // Index of the scene of that name; -1 when the list has none.
  virtual int sceneIndex(std::string_view name) const = 0;

  // Loads between this frame and the next. Unknown scenes are logged and ignored.
  virtual void loadScene(int index, LoadMode mode = LoadMode::Single) = 0;
  virtual void loadScene(std::string_view name, LoadMode mode = LoadMode::Single) = 0;
  // Starts a background load; the returned load reports failure at once for an index
  // outside the list.
  virtual std::shared_ptr<SceneLoad> loadSceneAsync(int index,
                                                    LoadMode mode = LoadMode::Single) = 0;
  // Removes the entities of a scene between frames.
  virtual std::shared_ptr<SceneLoad> unloadSceneAsync(int index) = 0;
  // The entity and its subtree survive every later load. A child leaves its parent between
  // frames, before the next load, so that this can be called from a creation hook.
  virtual void keepAcrossLoads(Entity& entity) = 0;
};

}  // namespace rs
