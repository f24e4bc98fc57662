#pragma once
// Turns parsed scene and template files into entities. Entities are made hidden, their
// fields are written once every entity of the load exists (so references can point
// anywhere in the file), and only then are the roots shown: creation hooks see a complete
// scene. Problems are reported with file, line, column and entity path; the part of the
// file that is sound is still built.
//
// Scene file:    { "map": "maps/Sea.json", "includes": [...], "entities": [ENTITY...],
//                  "set": { "Entity/Path": { "Class": { "field": value } } } }
// Template file: { "entity": ENTITY }
// ENTITY:        { "name", "tag", "layer", "active", "position", "euler", "scale", "ground",
//                  "components": { "Class": { "field": value }, "Class#2": {...} },
//                  "children": [ENTITY...] }
//             or { "template": "templates/X.json", ...the same keys, which override the
//                  template's root..., "overrides": { "Child/Path": { ...same keys... } } }

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentSet.h"

namespace rs {

class GroundSurface;
class World;
struct FieldInfo;

// Template prototypes (what {"template": file} fields point to), built once and kept under
// a hidden holder. A scene manager keeps one for the whole session so that prototypes, like
// the assets they resemble, outlive the scene that first needed them: an entity kept across
// loads can still copy its templates.
struct TemplateCache {
  Ref<Entity> holder;
  std::map<std::string, Ref<Entity>, std::less<>> prototypes;
};

class SceneBuilder {
 public:
  SceneBuilder(World& world, ContentLibrary& library, ContentSet& set, ContentErrors& errors);
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // Builds the scene file's entities as hidden roots of `scene`.
  void buildScene(const std::string& path, SceneId scene);
  // Builds one template file as a hidden root (a prototype to copy from).
  Entity* buildTemplate(const std::string& path, SceneId scene);
  // Writes every field, stands entities on the ground, runs the content checks of the
  // components and, for a scene, of the scene as a whole (where its units stand, and the
  // registry's scene checks), then shows each root whose file says it is active (unless
  // `activate` is false, as for the content check).
  void finish(bool activate = true);

  const std::vector<Entity*>& roots() const { return roots_; }
  // Shares prototypes with other builds; without one they belong to this build's scene.
  void useTemplateCache(TemplateCache& cache, SceneId holderScene);

 private:
  struct Scope {
    std::string file;
    std::map<std::string, Entity*, std::less<>> paths;  // as written in that file
  };
  // The path of the entity being built as each enclosing file sees it.
  struct ScopeLink {
    Scope* scope;
    std::string path;
  };
  using Chain = std::vector<ScopeLink>;
  struct PendingField {
    Component* component;
    const FieldInfo* field;
    const ContentNode* value;
    Scope* scope;
    std::string entityPath;
    std::string className;
  };
  // "ground": h puts the entity h above the map's ground once the ground exists.
  struct PendingGround {
    Ref<Entity> entity;
    float offset;
    std::string file;
    SourcePos pos;
    std::string entityPath;
  };
  struct RootToShow {
    Ref<Entity> entity;
    bool active;
  };
  // A component whose class has a content check, and where content last wrote it (a
  // placement's fields come after its template's, so the placement is named).
  struct PendingCheck {
    Component* component;
    std::string file;
    SourcePos pos;
    std::string entityPath;
  };
  // Where content last placed an entity, or wrote a component's fields: the scene checks
  // report there. A placement's keys come after its template's, so the placing file wins.
  struct Placement {
    std::string file;
    SourcePos pos;
    std::string entityPath;
  };

  void buildFile(const std::string& path, const Chain& outer, std::vector<std::string>& stack,
                 std::string_view fromFile, SourcePos fromPos);
  Entity* buildEntity(const ContentNode& entry, Entity* parent, const Chain& outer,
                      std::vector<std::string>& stack, Scope& scope);
  Entity* placeTemplate(const ContentNode& entry, Entity* parent, const Chain& outer,
                        std::vector<std::string>& stack, Scope& scope);
  // Applies name, tag, layer, active, transform, components and children of `entry`.
  void applyEntityKeys(Entity& e, const ContentNode& entry, const Chain& chain,
                       std::vector<std::string>& stack, Scope& scope, bool isPlacement);
  void applyComponents(Entity& e, const ContentNode& components, Scope& scope,
                       const std::string& path);
  void queueFields(Component& c, const ContentNode& fields, Scope& scope, const std::string& path);
  // A scene file's "set": fields of entities it or its includes made, written after theirs.
  void applySets(const ContentNode& sets, Scope& scope);
  void runContentChecks();
  void runSceneChecks();
  void reportSceneProblem(const SceneProblem& problem);
  // "'Path' (file:line)" of `part` of `root`, for a message that names a second entity.
  std::string placedName(const Entity& root, const Entity& part) const;
  GroundSurface* sceneGround();
  void placeOnGround();
  Chain extend(const Chain& chain, std::string_view name) const;
  void record(const Chain& chain, Entity& e) const;
  Entity& makeEntity(std::string name, Entity* parent);
  bool resolvePath(std::string_view raw, std::string_view fromFile, SourcePos at,
                   std::string& out);
  Entity* templateEntity(const std::string& path, std::string_view fromFile, SourcePos at,
                         std::string& error);
  Scope& newScope(std::string file);

  friend class BuilderResolver;

  World& world_;
  ContentLibrary& library_;
  ContentSet& set_;
  ContentErrors& errors_;
  SceneId scene_ = 0;
  std::deque<Scope> scopes_;
  std::deque<PendingField> pending_;
  std::vector<PendingCheck> checks_;
  std::vector<RootToShow> show_;
  std::vector<PendingGround> grounds_;
  std::vector<Entity*> roots_;
  std::unordered_set<const Entity*> mapRoots_;  // sky, terrain and sea: not units
  std::unordered_map<const Object*, Placement> placements_;
  std::unordered_set<const Entity*> stood_;  // placed by "ground"
  bool isScene_ = false;
  TemplateCache ownTemplates_;
  TemplateCache* templates_ = &ownTemplates_;
  SceneId holderScene_ = 0;
  bool sharedTemplates_ = false;
};

}  // namespace rs
