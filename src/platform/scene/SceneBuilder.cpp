/*
 * Builds entities from parsed scene and template files in two phases. Building walks a file with
 * its map, includes and placed templates, creates entities and components at once, and only queues
 * field values, ground heights and content checks. finish then writes the fields, stands entities
 * on the ground, runs the checks and shows the roots, so a field may refer to an entity that comes
 * later in the file. A Scope maps one file's paths to entities, and a Chain carries an entity's
 * path in its own file and in the files that place or include it. Mistakes go to the shared error
 * list, and building goes on with what remains.
 */
#include "platform/scene/SceneBuilder.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/GroundSurface.h"
#include "platform/core/NumberText.h"
#include "platform/core/World.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/PlacementCheck.h"

namespace rs {

namespace {

// Used only in the unknown-key message; a key added to applyEntityKeys has to be added here too,
// or the message will mislead.
constexpr std::string_view kEntityKeys =
    "name, tag, layer, active, position, euler, scale, ground, components, children, template, "
    "overrides";

// An empty parent adds no slash: "" and "Canvas" give "Canvas", while "Canvas" and "Bar" give
// "Canvas/Bar". The chain of a scene file starts with an empty path, so its roots rely on this.
std::string join(std::string_view parent, std::string_view name) {
  if (parent.empty()) return std::string(name);
  std::string out(parent);
  out += '/';
  out += name;
  return out;
}

// Starts at the earlier visit of the repeated file and leaves out what led there: with a, b, c on
// the stack and b again, the text is "b -> c -> b".
std::string stackText(const std::vector<std::string>& stack, const std::string& again) {
  std::string out;
  auto first = std::find(stack.begin(), stack.end(), again);
  for (auto it = first; it != stack.end(); ++it) out += *it + " -> ";
  return out + again;
}

std::string layerNames() {
  std::string out;
  for (const NamedLayer& named : kNamedLayers) {
    if (!out.empty()) out += ", ";
    out += named.name;
  }
  return out;
}

// A layer by name ("PlayerHull") or, as older files write it, by number.
bool readLayer(const ContentNode& node, int& out, FieldProblem& problem) {
  if (node.isString()) {
    // On an unknown name this leaves a negative number in out, so callers may use out only after
    // true.
    out = layerNamed(node.text);
    if (out >= 0) return true;
    problem = {node.pos, "unknown layer '" + node.text + "' (known: " + layerNames() +
                             "; or a number 0 to " + std::to_string(kLayerCount - 1) + ")"};
    return false;
  }
  // Only integer nodes get past this point, so the cast below never drops a fraction.
  if (node.kind != ContentNode::Kind::Int) {
    problem = {node.pos, "wrong type: expected a layer name or a number 0 to " +
                             std::to_string(kLayerCount - 1) + ", found " +
                             std::string(describe(node))};
    return false;
  }
  // The range is checked on the node before narrowing to int; casting first could wrap a huge
  // number into a valid layer.
  if (!numberWithin(node, 0, kLayerCount - 1, problem)) return false;
  out = static_cast<int>(node.integer);
  return true;
}

// Position, Euler angles and scale: three numbers within the default limits of a field.
bool readVec3(const ContentNode& node, Vec3& out, FieldProblem& problem) {
  auto isNumber = [](const ContentNode& item) { return item.isNumber(); };
  // The shape is checked as a whole first, so a list of the wrong length or with a string in it
  // writes nothing.
  if (!node.isArray() || node.items.size() != 3 ||
      !std::all_of(node.items.begin(), node.items.end(), isNumber)) {
    problem = {node.pos, "wrong type: expected a list of 3 numbers, found " +
                             std::string(describe(node))};
    return false;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const ContentNode& item = node.items[i];
    // A limit failure on a later number leaves the earlier ones already in out. The caller reads
    // into a temporary and drops it on false, so the transform is never half changed.
    if (!numberWithin(item, -kContentRealLimit, kContentRealLimit, problem)) return false;
    out[static_cast<glm::length_t>(i)] = static_cast<float>(item.number);
  }
  return true;
}

}  // namespace

// Resolves the references of one field write in the file that wrote it.
class BuilderResolver : public ValueResolver {
 public:
  // Made anew for each queued field in finish, with the scope of the file that wrote the field, so
  // the same path can mean different entities in two files.
  BuilderResolver(SceneBuilder& builder, SceneBuilder::Scope& scope)
      : builder_(builder), scope_(scope) {}

  Entity* entityAt(std::string_view path, std::string& error) override {
    // Looks in this one scope only. Paths from included files are found as well, because record
    // enters an entity in the scopes of the including files too.
    if (auto it = scope_.paths.find(path); it != scope_.paths.end() && it->second->alive()) {
      return it->second;
    }
    error = "dangling reference: no entity '" + std::string(path) + "' in " + scope_.file;
    return nullptr;
  }
  Entity* templateAt(const ContentNode& value, std::string& error) override {
    const ContentNode* file = value.find("template");
    if (!file || !file->isString()) {
      error = "wrong type: expected {\"template\": \"file\"}";
      return nullptr;
    }
    std::string path;
    // Normalising first makes different spellings of one file share one prototype, as the cache is
    // keyed by the normalised path.
    if (!ContentFiles::normalise(file->text, path, error)) return nullptr;
    // May build the prototype on the spot, which appends to the queue that finish is walking at
    // that moment.
    return builder_.templateEntity(path, scope_.file, file->pos, error);
  }
  std::shared_ptr<Asset> assetNamed(std::type_index type, std::string_view name,
                                    std::string& error) override {
    return builder_.library_.find(type, name, error);
  }

 private:
  SceneBuilder& builder_;
  SceneBuilder::Scope& scope_;
};

SceneBuilder::SceneBuilder(World& world, ContentLibrary& library, ContentSet& set,
                           ContentErrors& errors)
    : world_(world), library_(library), set_(set), errors_(errors) {}

// Chains and queued fields keep the address of the returned scope until finish, so the container
// must not move its elements when it grows.
SceneBuilder::Scope& SceneBuilder::newScope(std::string file) {
  scopes_.push_back(Scope{std::move(file), {}});
  return scopes_.back();
}

// Entities with a parent need no hiding of their own, since they sit below a hidden root or the
// hidden template holder. Only parentless ones enter show_ and roots_, the lists that the ground
// search, the scene checks and the final activation work from.
Entity& SceneBuilder::makeEntity(std::string name, Entity* parent) {
  Entity& e = world_.createEntity(std::move(name), parent);
  if (!parent) {
    // Roots stay hidden until every field is written.
    e.setActive(false);
    e.setScene(scene_);
    // Shown by default; an "active" key on the root changes this entry instead of the entity.
    show_.push_back(RootToShow{&e, true});
    roots_.push_back(&e);
  }
  return e;
}

// Adds the name to the path in each linked file. With "Tank" in the template's scope and "Tank2"
// in the level's, extending by "Gun" gives "Tank/Gun" and "Tank2/Gun". An empty chain stays empty.
SceneBuilder::Chain SceneBuilder::extend(const Chain& chain, std::string_view name) const {
  Chain out;
  out.reserve(chain.size());
  for (const ScopeLink& link : chain) out.push_back(ScopeLink{link.scope, join(link.path, name)});
  return out;
}

void SceneBuilder::record(const Chain& chain, Entity& e) const {
  // emplace keeps the first entry, so when two siblings share a name, the path leads to the one
  // built first.
  for (const ScopeLink& link : chain) link.scope->paths.emplace(link.path, &e);
}

// Reports a bad path at the place that wrote it, so callers just skip the reference on false.
bool SceneBuilder::resolvePath(std::string_view raw, std::string_view fromFile, SourcePos at,
                               std::string& out) {
  std::string error;
  if (ContentFiles::normalise(raw, out, error)) return true;
  errors_.add(fromFile, at, error);
  return false;
}

void SceneBuilder::buildScene(const std::string& path, SceneId scene) {
  scene_ = scene;
  // Makes finish run the scene-wide checks, which a lone template does not get.
  isScene_ = true;
  std::vector<std::string> stack;
  buildFile(path, {}, stack, {}, {});
}

// Builds one scene file and, by recursion, its map and includes. Files further up the stack are
// refused as cycles, but the same file may be included twice side by side and then builds its
// entities twice.
void SceneBuilder::buildFile(const std::string& path, const Chain& outer,
                             std::vector<std::string>& stack, std::string_view fromFile,
                             SourcePos fromPos) {
  if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
    errors_.add(fromFile, fromPos, "reference cycle: " + stackText(stack, path));
    return;
  }
  const ContentDocument* doc = set_.load(library_.files(), path, errors_, fromFile, fromPos);
  // load has reported the failure against fromFile and fromPos, so nothing is added here.
  if (!doc) return;
  const ContentNode& root = doc->root;
  if (!root.isObject()) {
    errors_.add(path, root.pos,
                "wrong type: a scene file is an object with map, includes and entities, found " +
                    std::string(describe(root)));
    return;
  }
  Scope& scope = newScope(path);
  Chain chain;
  // The file's own scope comes first with an empty path, followed by the including files' links.
  // An entity "Dock" of an included file is thus recorded as "Dock" there and in the files above
  // it, which lets their sets and references reach it.
  chain.push_back(ScopeLink{&scope, {}});
  chain.insert(chain.end(), outer.begin(), outer.end());
  // From here on mistakes skip a member instead of returning, so the pop at the end always matches
  // this push.
  stack.push_back(path);
  const ContentMember* sets = nullptr;
  for (const ContentMember& m : root.members) {
    if (m.key == "set") {
      // Deferred because the key may stand above "includes" or "entities" in the file, when the
      // paths it names are not recorded yet.
      sets = &m;  // once everything the file includes exists
    } else if (m.key == "map") {
      std::string file;
      if (!m.value.isString()) {
        errors_.add(path, m.value.pos, "wrong type: map expects a file path, found " +
                                           std::string(describe(m.value)));
      } else if (resolvePath(m.value.text, path, m.value.pos, file)) {
        // Whatever buildFile appends to roots_ belongs to the map, the map's own includes among
        // it. With 3 roots before and 5 after, roots 3 and 4 are marked. runSceneChecks uses the
        // marks to tell scenery from units.
        const std::size_t first = roots_.size();
        buildFile(file, chain, stack, path, m.value.pos);
        for (std::size_t i = first; i < roots_.size(); ++i) mapRoots_.insert(roots_[i]);
      }
    } else if (m.key == "includes") {
      if (!m.value.isArray()) {
        errors_.add(path, m.value.pos, "wrong type: includes expects a list of file paths");
        continue;
      }
      for (const ContentNode& item : m.value.items) {
        std::string file;
        if (!item.isString()) {
          errors_.add(path, item.pos, "wrong type: expected a file path, found " +
                                          std::string(describe(item)));
        } else if (resolvePath(item.text, path, item.pos, file)) {
          buildFile(file, chain, stack, path, item.pos);
        }
      }
    } else if (m.key == "entities") {
      if (!m.value.isArray()) {
        errors_.add(path, m.value.pos, "wrong type: entities expects a list of entities");
        continue;
      }
      for (const ContentNode& item : m.value.items) buildEntity(item, nullptr, chain, stack, scope);
    } else {
      errors_.add(path, m.keyPos,
                  "unknown key '" + m.key + "' (a scene file has map, includes, entities, set)");
    }
  }
  if (sets) applySets(sets->value, scope);
  stack.pop_back();
}

// Changes fields of components that exist already and never adds one. Its values are queued after
// those of the file's entities and includes, and finish writes in queue order, so the set value
// wins.
void SceneBuilder::applySets(const ContentNode& sets, Scope& scope) {
  if (!sets.isObject()) {
    errors_.add(scope.file, sets.pos,
                "wrong type: set expects an object of entity paths, found " +
                    std::string(describe(sets)));
    return;
  }
  for (const ContentMember& target : sets.members) {
    auto it = scope.paths.find(target.key);
    if (it == scope.paths.end()) {
      errors_.add(scope.file, target.keyPos,
                  "set: no entity '" + target.key + "' in this scene or its includes");
      continue;
    }
    Entity& e = *it->second;
    if (!target.value.isObject()) {
      errors_.add(scope.file, target.value.pos,
                  "set: entity '" + target.key + "': wrong type: expected an object of " +
                      "component classes, found " + std::string(describe(target.value)));
      continue;
    }
    for (const ContentMember& m : target.value.members) {
      const std::size_t hash = m.key.find('#');
      // Without a '#', hash is npos and substr takes the whole key. "Turret#2" splits into class
      // "Turret" and ordinal 2.
      const std::string className = m.key.substr(0, hash);
      int ordinal = 1;
      if (hash != std::string::npos) {
        const char* begin = m.key.data() + hash + 1;
        const char* end = m.key.data() + m.key.size();
        auto [ptr, ec] = std::from_chars(begin, end, ordinal);
        // Ordinals count from 1, so 0 matches no component and a bad suffix such as "#x" or "#2b"
        // ends in the "has no component" message below. The explicit 0 is needed because
        // from_chars leaves the initial 1 in place when it fails.
        if (ec != std::errc() || ptr != end || ordinal < 1) ordinal = 0;
      }
      const ComponentClass* cls = world_.registry().find(className);
      Component* component = nullptr;
      int seen = 0;
      for (const auto& c : e.components()) {
        // seen rises only for components of exactly this class, so other components in between do
        // not shift the ordinal.
        if (cls && c->componentClass() == cls && ++seen == ordinal) {
          component = c.get();
          break;
        }
      }
      if (!cls || !component) {
        errors_.add(scope.file, m.keyPos,
                    "set: entity '" + target.key + "' has no component '" + m.key + "'" +
                        (cls ? "" : " (no such class)"));
        continue;
      }
      if (!m.value.isObject()) {
        errors_.add(scope.file, m.value.pos,
                    "set: entity '" + target.key + "', component '" + m.key +
                        "': wrong type: expected an object of fields, found " +
                        std::string(describe(m.value)));
        continue;
      }
      queueFields(*component, m.value, scope, target.key);
    }
  }
}

// Creates the entity and records its paths before reading its keys, since children extend this
// chain. Returns null only when nothing was created; a bad key inside the entry is reported and
// the entity stays.
Entity* SceneBuilder::buildEntity(const ContentNode& entry, Entity* parent, const Chain& outer,
                                  std::vector<std::string>& stack, Scope& scope) {
  if (!entry.isObject()) {
    errors_.add(scope.file, entry.pos,
                "wrong type: expected an entity object, found " + std::string(describe(entry)));
    return nullptr;
  }
  if (entry.find("template")) return placeTemplate(entry, parent, outer, stack, scope);
  std::string name = "Entity";
  // The name is needed early for the paths. A name that is not a string falls back to "Entity"
  // here and is reported once, by applyEntityKeys.
  if (const ContentNode* n = entry.find("name"); n && n->isString()) name = n->text;
  Entity& e = makeEntity(name, parent);
  const Chain chain = extend(outer, name);
  record(chain, e);
  applyEntityKeys(e, entry, chain, stack, scope, false);
  return &e;
}

// Builds the template's entity under its own file's scope, then applies the placing entry and its
// overrides on top. Later writes win, so the order is template, placement, overrides. The file
// problems are all tested before makeEntity, so a refused template leaves no half-built entity
// behind.
Entity* SceneBuilder::placeTemplate(const ContentNode& entry, Entity* parent, const Chain& outer,
                                    std::vector<std::string>& stack, Scope& scope) {
  const ContentNode& file = *entry.find("template");
  std::string tpath;
  if (!file.isString()) {
    errors_.add(scope.file, file.pos, "wrong type: template expects a file path, found " +
                                          std::string(describe(file)));
    return nullptr;
  }
  if (!resolvePath(file.text, scope.file, file.pos, tpath)) return nullptr;
  // Scenes and templates share one stack, so a template that places itself through a child is
  // caught here instead of recursing without end.
  if (std::find(stack.begin(), stack.end(), tpath) != stack.end()) {
    errors_.add(scope.file, file.pos, "reference cycle: " + stackText(stack, tpath));
    return nullptr;
  }
  const ContentDocument* doc = set_.load(library_.files(), tpath, errors_, scope.file, file.pos);
  if (!doc) return nullptr;
  const ContentNode* rootEntry = doc->root.isObject() ? doc->root.find("entity") : nullptr;
  // A second member beside "entity" is refused too, so a misspelt or misplaced key does not go
  // unnoticed.
  if (!rootEntry || !rootEntry->isObject() || doc->root.members.size() != 1) {
    errors_.add(tpath, doc->root.pos, "a template file is an object with one \"entity\"");
    return nullptr;
  }
  if (rootEntry->find("template") || rootEntry->find("overrides")) {
    errors_.add(tpath, rootEntry->pos,
                "a template's own entity cannot place another template; place it as a child");
    return nullptr;
  }
  // A new scope for each placement: two placements of one template each resolve the template's
  // inner references to their own entities.
  Scope& tscope = newScope(tpath);
  std::string templName = "Entity";
  if (const ContentNode* n = rootEntry->find("name"); n && n->isString()) templName = n->text;
  std::string placedName = templName;
  if (const ContentNode* n = entry.find("name"); n && n->isString()) placedName = n->text;

  // The template's file sees the root by its own name; the placing files by the placed one.
  Entity& e = makeEntity(templName, parent);
  // For a template "Tank" placed as "Tank2", the chain holds "Tank" for the template's scope and
  // "Tank2" for the placing one. Children built through it are found as "Tank/Gun" inside the
  // template and "Tank2/Gun" outside.
  Chain rootChain{ScopeLink{&tscope, templName}};
  const Chain placed = extend(outer, placedName);
  rootChain.insert(rootChain.end(), placed.begin(), placed.end());
  record(rootChain, e);
  stack.push_back(tpath);
  applyEntityKeys(e, *rootEntry, rootChain, stack, tscope, false);
  // Popped before the placing entry is read, because that entry belongs to the other file: a child
  // it adds may place the same template again without being a cycle.
  stack.pop_back();

  // placed is empty when outer is, as for a prototype built by templateEntity; the bare name then
  // serves for messages.
  const std::string placedPath = placed.empty() ? placedName : placed.front().path;
  // Passes the placing file's scope, so references written in the placement resolve by that file's
  // paths and errors point to it.
  applyEntityKeys(e, entry, placed, stack, scope, true);
  if (const ContentNode* overrides = entry.find("overrides")) {
    if (!overrides->isObject()) {
      errors_.add(scope.file, overrides->pos,
                  "wrong type: overrides expects an object of entity paths");
      return &e;
    }
    for (const ContentMember& o : overrides->members) {
      Entity* target = nullptr;
      if (o.key.empty() || o.key == ".") {
        // Override keys are relative to the template's root and use the template's own names:
        // "Gun" is looked up as "Tank/Gun", even when the root was placed as "Tank2".
        target = &e;
      } else if (auto it = tscope.paths.find(join(templName, o.key)); it != tscope.paths.end()) {
        target = it->second;
      }
      if (!target) {
        std::string message = "entity '" + placedPath + "': override of unknown entity '";
        message += o.key;
        message += "' in template ";
        message += tpath;
        errors_.add(scope.file, o.keyPos, std::move(message));
        continue;
      }
      if (!o.value.isObject()) {
        errors_.add(scope.file, o.value.pos,
                    "wrong type: an override is an object of entity keys, found " +
                        std::string(describe(o.value)));
        continue;
      }
      if (o.value.find("template") || o.value.find("overrides")) {
        errors_.add(scope.file, o.value.pos, "an override cannot place a template");
        continue;
      }
      // Built from the placing file's chain, so children added by an override are recorded for the
      // placing files, not in the template's scope.
      const Chain patchChain = extend(outer, join(placedName, o.key));
      applyEntityKeys(*target, o.value, patchChain, stack, scope, false);
    }
  }
  return &e;
}

// Applies one entry's keys to an existing entity, and may run several times on the same one: for
// the template, the placement and an override. scope is the file that wrote the entry and decides
// where errors and references belong; isPlacement only lets "template" and "overrides" pass as
// known keys.
void SceneBuilder::applyEntityKeys(Entity& e, const ContentNode& entry, const Chain& chain,
                                   std::vector<std::string>& stack, Scope& scope,
                                   bool isPlacement) {
  std::string path = e.name();
  for (const ScopeLink& link : chain) {
    // Picks the path as the file being read knows it. The entity's name stands in when the chain
    // has no link for this scope, as with a prototype's empty chain.
    if (link.scope == &scope) path = link.path;
  }
  auto wrong = [&](const ContentMember& m, std::string_view what) {
    errors_.add(scope.file, m.value.pos,
                "entity '" + path + "', " + m.key + ": wrong type: expected " + std::string(what) +
                    ", found " + std::string(describe(m.value)));
  };
  auto report = [&](const ContentMember& m, const FieldProblem& problem) {
    errors_.add(scope.file, problem.pos,
                "entity '" + path + "', " + m.key + ": " + problem.message);
  };
  // A made-up entry (a prototype built for a field) has no line: keep the template's.
  if (entry.pos.line > 0 || !placements_.count(&e)) {
    // The latest entry with a line replaces the earlier one, so problems with a placed template's
    // root point to the placing entry.
    placements_[&e] = Placement{scope.file, entry.pos, path};
  }
  for (const ContentMember& m : entry.members) {
    const ContentNode& v = m.value;
    if (m.key == "name") {
      if (!v.isString()) wrong(m, "a string");
      else e.setName(v.text);
    } else if (m.key == "tag") {
      if (!v.isString()) {
        wrong(m, "a string");
      } else if (!world_.registry().knowsTag(v.text)) {
        errors_.add(scope.file, v.pos,
                    "entity '" + path + "', tag: " + unknownTag(world_.registry(), v.text));
      } else {
        e.setTag(v.text);
      }
    } else if (m.key == "layer") {
      int layer = kDefaultLayer;
      FieldProblem problem;
      if (!readLayer(v, layer, problem)) {
        report(m, problem);
      } else {
        e.setLayer(layer);
      }
    } else if (m.key == "active") {
      if (v.kind != ContentNode::Kind::Bool) {
        wrong(m, "true or false");
      } else if (!e.parent()) {
        // A root must stay hidden until finish, so the wish is stored in show_ and applied there.
        // A child can be switched at once, since what is above it is still hidden.
        for (RootToShow& r : show_) {
          if (r.entity == &e) r.active = v.boolean;
        }
      } else {
        e.setActive(v.boolean);
      }
    } else if (m.key == "position" || m.key == "euler" || m.key == "scale") {
      Vec3 value(0.0f);
      FieldProblem problem;
      if (!readVec3(v, value, problem)) {
        report(m, problem);
      } else if (m.key == "position") {
        // These three are local to the parent. A "ground" key later replaces the resulting world
        // height and keeps x and z.
        e.transform().setLocalPosition(value);
      } else if (m.key == "euler") {
        e.transform().setLocalEulerAngles(value);
      } else {
        e.transform().setLocalScale(value);
      }
    } else if (m.key == "ground") {
      if (!v.isNumber()) {
        wrong(m, "a number (height above the ground)");
      } else {
        // Only queued, because the terrain's fields are unwritten and parents may still move. The
        // Ref lets placeOnGround notice an entity that was destroyed in the meantime.
        grounds_.push_back(PendingGround{Ref<Entity>(&e), static_cast<float>(v.number), scope.file,
                                         m.keyPos, path});
      }
    } else if (m.key == "components") {
      applyComponents(e, v, scope, path);
    } else if (m.key == "children") {
      if (!v.isArray()) {
        wrong(m, "a list of entities");
        continue;
      }
      for (const ContentNode& child : v.items) buildEntity(child, &e, chain, stack, scope);
    } else if ((m.key == "template" || m.key == "overrides") && isPlacement) {
      // Handled by the placement (the overrides once the template is built).
    } else {
      errors_.add(scope.file, m.keyPos,
                  "entity '" + path + "': unknown key '" + m.key + "' (an entity has " +
                      std::string(kEntityKeys) + ")");
    }
  }
}

// Unlike applySets, this adds a component that is not there yet. One that exists is reused, which
// is how a placement or override changes single fields of a template's component and leaves the
// rest.
void SceneBuilder::applyComponents(Entity& e, const ContentNode& components, Scope& scope,
                                   const std::string& path) {
  if (!components.isObject()) {
    errors_.add(scope.file, components.pos,
                "entity '" + path + "', components: wrong type: expected an object of " +
                    "component classes, found " + std::string(describe(components)));
    return;
  }
  for (const ContentMember& m : components.members) {
    std::string_view className = m.key;
    int ordinal = 1;
    if (auto hash = m.key.find('#'); hash != std::string::npos) {
      className = std::string_view(m.key).substr(0, hash);
      const char* begin = m.key.data() + hash + 1;
      const char* end = m.key.data() + m.key.size();
      auto [ptr, ec] = std::from_chars(begin, end, ordinal);
      // Catches an empty suffix, trailing characters, a number too large for int, and anything
      // below 1.
      if (ec != std::errc() || ptr != end || ordinal < 1) {
        errors_.add(scope.file, m.keyPos,
                    "entity '" + path + "': bad component key '" + m.key +
                        "' (write Class or Class#2, Class#3 for further ones)");
        continue;
      }
    }
    const ComponentClass* cls = world_.registry().find(className);
    if (!cls) {
      errors_.add(scope.file, m.keyPos,
                  "entity '" + path + "': unknown component '" + std::string(className) + "'");
      continue;
    }
    // Null is accepted as "add it with its defaults": the component is created and no field is
    // queued.
    if (!m.value.isObject() && m.value.kind != ContentNode::Kind::Null) {
      errors_.add(scope.file, m.value.pos,
                  "entity '" + path + "', component '" + m.key +
                      "': wrong type: expected an object of fields, found " +
                      std::string(describe(m.value)));
      continue;
    }
    Component* target = nullptr;
    int seen = 0;
    for (const auto& c : e.components()) {
      if (c->componentClass() == cls && ++seen == ordinal) {
        target = c.get();
        break;
      }
    }
    if (!target) {
      // Further components must come in order. With one Turret present, seen ends at 1: "Turret#2"
      // fits and is added, while "Turret#3" is refused as coming before "Turret#2".
      if (seen != ordinal - 1) {
        errors_.add(scope.file, m.keyPos,
                    "entity '" + path + "': component '" + m.key + "' comes before " +
                        std::string(className) + "#" + std::to_string(seen + 1));
        continue;
      }
      target = &e.addComponent(*cls);
    }
    if (m.value.isObject()) queueFields(*target, m.value, scope, path);
  }
}

// Checks field names now but leaves values for finish. Both callers pass a component they found or
// added by its class, so componentClass() is not null here.
void SceneBuilder::queueFields(Component& c, const ContentNode& fields, Scope& scope,
                               const std::string& path) {
  const ComponentClass& cls = *c.componentClass();
  for (const ContentMember& m : fields.members) {
    const FieldInfo* field = cls.field(m.key);
    if (!field) {
      errors_.add(scope.file, m.keyPos,
                  "entity '" + path + "': unknown field '" + m.key + "' of component '" +
                      cls.name() + "'");
      continue;
    }
    // Keeps pointers to the value node, the component and the scope, so all must stay in place
    // until finish. The value nodes belong to documents in the content set. The entry that
    // templateEntity makes on its own stack holds only "template", so no queued field points into
    // it.
    pending_.push_back(PendingField{&c, field, &m.value, &scope, path, cls.name()});
  }
  // Overwritten by each later write, so a scene problem is told at the last place that set the
  // component's fields.
  placements_[&c] = Placement{scope.file, fields.pos, path};
  if (!cls.contentCheck()) return;
  // One check per component, however many entries write to it; the report moves to the latest one.
  // A second entry would report the same problem twice.
  auto it = std::find_if(checks_.begin(), checks_.end(),
                         [&](const PendingCheck& p) { return p.component == &c; });
  if (it == checks_.end()) {
    checks_.push_back(PendingCheck{&c, scope.file, fields.pos, path});
  } else {
    it->file = scope.file;
    it->pos = fields.pos;
  }
}

// Runs each queued component's own check once, on its final field values. An empty string from the
// check means it found nothing wrong.
void SceneBuilder::runContentChecks() {
  for (const PendingCheck& p : checks_) {
    if (!p.component->alive()) continue;
    const ComponentClass& cls = *p.component->componentClass();
    if (std::string problem = cls.contentCheck()(*p.component); !problem.empty()) {
      errors_.add(p.file, p.pos, "entity '" + p.entityPath + "', " + cls.name() + ": " + problem);
    }
  }
  checks_.clear();
}

// Sorts the living roots into map and units for checkPlacements, then runs the checks registered
// by the libraries. It reads show_ to learn which roots stay hidden, so finish must call it before
// clearing that list.
void SceneBuilder::runSceneChecks() {
  std::vector<Entity*> all;
  PlacedScene placed;
  placed.ground = sceneGround();
  // Takes over the set that placeOnGround filled and leaves stood_ spent, so this runs once, after
  // the ground pass.
  placed.stood = std::move(stood_);
  std::unordered_set<const Entity*> hidden;
  for (const RootToShow& r : show_) {
    if (!r.active) hidden.insert(r.entity.get());
  }
  for (Entity* root : roots_) {
    if (!root->alive()) continue;
    // Registered checks get hidden roots as well; only the placement check leaves them out.
    all.push_back(root);
    // Hidden roots are the scene's own templates, copied to where they act.
    if (hidden.count(root)) continue;
    (mapRoots_.count(root) ? placed.map : placed.units).push_back(root);
  }
  std::vector<SceneProblem> problems;
  checkPlacements(
      placed, [this](const Entity& root, const Entity& part) { return placedName(root, part); },
      problems);
  for (const SceneCheck& check : world_.registry().sceneChecks()) check(all, problems);
  for (const SceneProblem& p : problems) reportSceneProblem(p);
}

// Gives the path with file and line, such as "'Props/House' (coast:42)". A root with no recorded
// placement gives just its quoted name.
std::string SceneBuilder::placedName(const Entity& root, const Entity& part) const {
  auto at = placements_.find(&root);
  if (at == placements_.end()) return "'" + root.name() + "'";
  // A part the same file places (a house among a map's props) says more than its root; a part
  // of a placed template is best found by the placement.
  if (auto p = placements_.find(&part); p != placements_.end() && p->second.file == at->second.file) {
    at = p;
  }
  return "'" + at->second.entityPath + "' (" + at->second.file + ":" +
         std::to_string(at->second.pos.line) + ")";
}

// Turns a problem about an entity or a component into an error at the content line that can mend
// it. A subject that is neither is dropped, since it has no place to point to.
void SceneBuilder::reportSceneProblem(const SceneProblem& problem) {
  const auto* component = dynamic_cast<const Component*>(problem.subject);
  const auto* entity = component ? &component->entity() : dynamic_cast<const Entity*>(problem.subject);
  if (!entity) return;
  // A part of a placed template is told at the placement, the level's line, not the template's.
  const Entity* root = entity;
  while (root->parent()) root = root->parent();
  // Only entity problems move up to the root; a component problem stays with the entity that holds
  // the component.
  if (auto own = placements_.find(entity), top = placements_.find(root);
      !component && own != placements_.end() && top != placements_.end() &&
      own->second.file != top->second.file) {
    entity = root;
  }
  auto placed = placements_.find(entity);
  const Placement fallback{{}, {}, entity->name()};  // made by code, not by content
  const Placement* at = placed != placements_.end() ? &placed->second : &fallback;
  std::string prefix = "entity '" + at->entityPath + "'";
  if (component) {
    // Where the placing file wrote the component, if it did; else where it placed the entity.
    auto written = placements_.find(component);
    // The component's line is taken only when it is in the same file as the entity's placement.
    // Otherwise the fields came from another file, such as the template's, and the entity's line
    // is kept.
    if (written != placements_.end() && written->second.file == at->file) at = &written->second;
    if (const ComponentClass* cls = component->componentClass()) prefix += ", " + cls->name();
    errors_.add(at->file, at->pos, prefix + ": " + problem.message);
  } else {
    // No colon here, because entity messages continue the sentence: "entity 'Tank' is buried:
    // ...".
    errors_.add(at->file, at->pos, prefix + " " + problem.message);
  }
}

namespace {

// Depth first, an entity's own components before its children's, so the first surface in build
// order is the one used.
GroundSurface* findGround(Entity& e) {
  for (const auto& c : e.components()) {
    if (auto* g = dynamic_cast<GroundSurface*>(c.get())) return g;
  }
  for (Entity* child : e.children()) {
    if (GroundSurface* g = findGround(*child)) return g;
  }
  return nullptr;
}

// 0 for a root and also for null, so entries whose entity is gone sort to the front and are then
// skipped.
int depthOf(const Entity* e) {
  int depth = 0;
  for (; e && e->parent(); e = e->parent()) ++depth;
  return depth;
}

}  // namespace

GroundSurface* SceneBuilder::sceneGround() {
  for (Entity* root : roots_) {
    if (!root->alive()) continue;
    if (GroundSurface* ground = findGround(*root)) return ground;
  }
  return nullptr;
}

void SceneBuilder::placeOnGround() {
  if (grounds_.empty()) return;
  // A placed template's own "ground" is read after its children's: stand shallower ones first.
  std::stable_sort(grounds_.begin(), grounds_.end(),
                   [](const PendingGround& a, const PendingGround& b) {
                     // The sort is stable, so entries of equal depth keep their reading order.
                     // When a template and its placement both give a "ground" for one entity, the
                     // placement's comes later and wins.
                     return depthOf(a.entity.get()) < depthOf(b.entity.get());
                   });
  GroundSurface* ground = sceneGround();
  // Parents come before their children, so a child's height is taken from its placed parent.
  for (const PendingGround& p : grounds_) {
    Entity* e = p.entity.get();
    if (!e) continue;
    const std::string where = "entity '" + p.entityPath + "', ground: ";
    if (!ground) {
      errors_.add(p.file, p.pos, where + "the scene has no ground to stand on (no map?)");
      continue;
    }
    // World position, read only now: a parent stood earlier in this loop has already carried the
    // entity along.
    Vec3 at = e->transform().position();
    const std::optional<float> h = ground->groundHeightAt(at.x, at.z);
    if (!h) {
      errors_.add(p.file, p.pos, where + "(" + numberText(at.x) + ", " + numberText(at.z) +
                                     ") is off the map's ground");
      continue;
    }
    // Replaces the height instead of adding to it: ground at 12.5 with "ground": 0.5 gives 13,
    // whatever y the entry had.
    at.y = *h + p.offset;
    e->transform().setPosition(at);
    // Tells the placement check that this height was meant, which spares the entity the buried
    // test and makes it subject to the under-the-sea test.
    stood_.insert(e);
  }
  grounds_.clear();
}

// Returns the one shared prototype for a file, building it on first use. The prototype's fields
// are only queued, so they hold their content values after finish and not on return.
Entity* SceneBuilder::templateEntity(const std::string& path, std::string_view fromFile,
                                     SourcePos at, std::string& error) {
  if (auto it = templates_->prototypes.find(path); it != templates_->prototypes.end()) {
    // A prototype that was destroyed gives null here and is built again below.
    if (Entity* e = it->second.get()) return e;
  }
  if (!templates_->holder) {
    // Prototypes live under a hidden holder: they keep their own active flag for the
    // copies, yet never run themselves.
    Entity& holder = world_.createEntity("templates");
    holder.setActive(false);
    // A shared cache's holder is put in the scene the cache's user chose; otherwise it belongs to
    // the scene being built.
    holder.setScene(sharedTemplates_ ? holderScene_ : scene_);
    templates_->holder = &holder;
  }
  // Named after the referring file so that load errors point to it; with no referrer, the
  // template's own path is used.
  Scope& scope = newScope(std::string(fromFile.empty() ? path : fromFile));
  std::vector<std::string> stack;
  ContentNode entry;
  entry.kind = ContentNode::Kind::Object;
  ContentNode file;
  file.kind = ContentNode::Kind::String;
  file.text = path;
  file.pos = at;
  entry.members.push_back(ContentMember{"template", at, std::move(file)});
  // The empty chain means the prototype's entities are recorded in the template's scope only, so
  // no scene path can reach them.
  Entity* e = placeTemplate(entry, templates_->holder.get(), {}, stack, scope);
  if (!e) {
    // A short message for the referring field; the detailed cause is already in the error list.
    error = "template '" + path + "' is missing or broken";
    return nullptr;
  }
  // Stored before its queued fields are written. A template with a field that names its own file
  // therefore finds this entity instead of building another without end.
  templates_->prototypes[path] = e;
  return e;
}

// Keeps the cache's address, so the cache must outlive the building. Call it before the first
// template is built; holderScene matters only while the cache has no holder yet.
void SceneBuilder::useTemplateCache(TemplateCache& cache, SceneId holderScene) {
  templates_ = &cache;
  holderScene_ = holderScene;
  sharedTemplates_ = true;
}

// Builds the prototype below the hidden holder, so it never enters roots_ or show_ and finish does
// not activate it. finish is still needed to write its fields. On null the reason is in the error
// list.
Entity* SceneBuilder::buildTemplate(const std::string& path, SceneId scene) {
  scene_ = scene;
  std::string error;
  Entity* e = templateEntity(path, {}, {}, error);
  grounds_.clear();  // a lone template has no map: its "ground" children stand where it is placed
  return e;
}

void SceneBuilder::finish(bool activate) {
  // Field writes may build further templates, which queue more writes: run until none is left.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // Copied, not referenced: readField may build a template whose fields are appended to
    // pending_, and growing the vector would leave a reference dangling.
    const PendingField p = pending_[i];
    if (!p.component->alive()) continue;
    BuilderResolver resolver(*this, *p.scope);
    FieldProblem problem;
    if (!readField(world_.registry(), *p.field, p.field->in(*p.component), *p.value, resolver,
                   problem)) {
      errors_.add(p.scope->file, problem.pos,
                  "entity '" + p.entityPath + "', " + p.className + "." + p.field->name + ": " +
                      problem.message);
    }
  }
  pending_.clear();
  // The ground's own fields (its seed, its size) are written by now.
  placeOnGround();
  // Only now is every field written, references included.
  runContentChecks();
  // Comes after the ground pass, so positions are final, and before activation, while show_ still
  // tells which roots are meant to stay hidden.
  if (isScene_) runSceneChecks();
  if (activate) {
    for (RootToShow& r : show_) {
      // A root destroyed since it was built is skipped, and one with "active": false stays hidden.
      // Without activate the roots all stay hidden and the list is dropped, so showing them is
      // then up to the caller.
      if (Entity* e = r.entity.get()) e->setActive(r.active);
    }
  }
  show_.clear();
}

}  // namespace rs
