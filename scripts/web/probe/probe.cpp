// Proves the browser prefix links and runs: SDL with a WebGL2 context, a Bullet world, an
// SQLite database and libsodium's random source. Clears the page green and logs one line.
#include <SDL.h>
#include <GLES3/gl3.h>
#include <btBulletDynamicsCommon.h>
#include <emscripten.h>
#include <sodium.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

// Drops a 1 kg ball from y = 10 with nothing below it, for 60 steps of 1/60 s. Bullet updates
// velocity before position, so one second of fall ends near 5.01.
float dropBall() {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    btSphereShape shape(0.5f);
    btVector3 inertia;
    shape.calculateLocalInertia(1.0f, inertia);
    btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 10, 0)));
    btRigidBody ball(btRigidBody::btRigidBodyConstructionInfo(1.0f, &motion, &shape, inertia));
    world.addRigidBody(&ball);
    for (int i = 0; i < 60; ++i) world.stepSimulation(1.0f / 60.0f, 1);
    // The ball is declared after the world and so is destroyed first; it has to leave the world
    // before that.
    world.removeRigidBody(&ball);
    return ball.getCenterOfMassPosition().y();
}

// Gives 3 when the in-memory database works, and -1 when any SQLite call fails.
int countRows() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) return -1;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> guard(db, sqlite3_close);
    if (sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES (1), (2), (3);", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    int rows = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    // Finalize before the guard runs: sqlite3_close refuses to close a connection that still has
    // an open statement.
    sqlite3_finalize(stmt);
    return rows;
}

// Global because the main loop callback takes no arguments.
SDL_Window* window = nullptr;

void frame() {
    glClearColor(0.1f, 0.6f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("probe: FAIL SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and context, so they come first. ES
    // 3.0 maps to WebGL2 in the browser.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 320, 240,
                              SDL_WINDOW_OPENGL);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    // Also catches a failed window, which leaves gl null.
    if (!gl) {
        std::printf("probe: FAIL WebGL2 context: %s\n", SDL_GetError());
        return 1;
    }
    // Returns 1 if already initialised, so only a negative result is a failure.
    if (sodium_init() < 0) {
        std::printf("probe: FAIL sodium_init\n");
        return 1;
    }
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    // Two digits per byte plus the terminator: 17 chars for 8 bytes.
    char hex[2 * sizeof bytes + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);

    std::printf("probe: ok gl=%s ball_y=%.2f rows=%d random=%s\n",
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), dropBall(), countRows(),
                hex);
    // 0 fps paces frames by requestAnimationFrame; the final 1 unwinds main here, so the result
    // line has to be printed earlier.
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
