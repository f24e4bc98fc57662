#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, Bullet, SQLite, libsodium) for WebAssembly
# from Debian's source packages, offline, into build/web/prefix. emscripten's own ports would
# download from the internet; Debian's sources are all we need. OpenAL comes with emscripten.
#
# Usage: scripts/web/deps.sh        (as root, or as a user with sudo for the apt steps)
# A library whose stamp in build/web/prefix/stamps names the current source version is skipped.
set -Eeuo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
web=$root/build/web
src=$web/src
work=$web/work
prefix=$web/prefix
stamps=$prefix/stamps
jobs=${JOBS:-$(nproc)}

step_name=start
step() { step_name=$1; echo "deps: == $1"; }
trap 'echo "deps: FAILED in step \"$step_name\" (see the output above)" >&2' ERR
die() { echo "deps: FAILED in step \"$step_name\": $*" >&2; exit 1; }

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
need_root() {
  [ ${#sudo_cmd[@]} -eq 0 ] || command -v sudo >/dev/null ||
    die "not root and no sudo: run it as root, or install sudo"
}
export DEBIAN_FRONTEND=noninteractive

# The emcc of Debian 12 needs these on this node: Debian's node modules (acorn), no built-in
# fetch (it breaks the glue and autoconf's run test), and the system python.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
export EMSDK_PYTHON=/usr/bin/python3

# --- packages and source entries ----------------------------------------------------------
step "packages"
packages=(emscripten tcl build-essential cmake ninja-build autoconf automake libtool dpkg-dev
          nlohmann-json3-dev libstb-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

has_deb_src() {
  grep -qsE '^\s*Types:.*deb-src' /etc/apt/sources.list.d/*.sources ||
    grep -qsE '^\s*deb-src\s' /etc/apt/sources.list /etc/apt/sources.list.d/*.list
}
need_update=0
if ! has_deb_src; then
  step "source entries"
  base=/etc/apt/sources.list.d/debian.sources
  [ -f "$base" ] || die "no $base to copy a deb-src entry from; add one for Debian's sources"
  need_root
  echo "deps: adding /etc/apt/sources.list.d/debian-src.sources (a deb-src copy of $base)"
  sed -E 's/^(\s*Types:).*/\1 deb-src/' "$base" |
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  need_update=1
fi
[ ${#missing[@]} -gt 0 ] && need_update=1
if [ $need_update -eq 1 ]; then
  step "apt-get update"
  need_root
  "${sudo_cmd[@]}" apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  step "installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
command -v emcc >/dev/null || die "emcc not found after installing emscripten"
command -v tclsh >/dev/null || die "tclsh not found after installing tcl"

# --- helpers ------------------------------------------------------------------------------
# The newest version of a source package the archive offers.
source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2}' |
    sort -V | tail -n 1
}

# Fetches and unpacks a source package into build/web/src once; sets fetched to its folder.
# A new Debian revision of the same upstream unpacks to the same folder name, so the folder
# counts only when its note names this very version.
fetched=
fetch() {
  local pkg=$1 version=$2 upstream note
  upstream=${version#*:}
  upstream=${upstream%-*}
  note=$src/$pkg.version
  mkdir -p "$src"
  fetched=$(find "$src" -maxdepth 1 -type d -name "$pkg-$upstream*" | head -n 1)
  if [ -n "$fetched" ] && [ "$(cat "$note" 2>/dev/null)" = "$version" ]; then
    return
  fi
  [ -z "$fetched" ] || rm -rf "$fetched"
  echo "deps: apt-get source $pkg=$version"
  (cd "$src" && apt-get source -q "$pkg=$version")
  fetched=$(find "$src" -maxdepth 1 -type d -name "$pkg-$upstream*" | head -n 1)
  [ -n "$fetched" ] || die "apt-get source $pkg gave no $pkg-$upstream folder in $src"
  echo "$version" >"$note"
}

built() { [ "$(cat "$stamps/$1" 2>/dev/null)" = "$2" ]; }
mark() { mkdir -p "$stamps"; echo "$2" >"$stamps/$1"; echo "deps: $1 $2 installed in $prefix"; }

# Runs a library's build step; skips it when the stamp already names this version.
library() {
  local pkg=$1 builder=$2 version
  step "$pkg: version"
  version=$(source_version "$pkg")
  [ -n "$version" ] || die "no source package $pkg known to apt (is deb-src enabled and updated?)"
  if built "$pkg" "$version"; then
    echo "deps: $pkg $version already in $prefix, skipped"
    return
  fi
  step "$pkg: fetch"
  fetch "$pkg" "$version"
  step "$pkg: build"
  "$builder" "$fetched"
  mark "$pkg" "$version"
}

# --- the libraries ------------------------------------------------------------------------
build_sdl2() {
  local b=$work/sdl2
  rm -rf "$b"
  emcmake cmake -S "$1" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
  cmake --build "$b" -j "$jobs"
  cmake --install "$b"
}

build_bullet() {
  local b=$work/bullet
  rm -rf "$b"
  emcmake cmake -S "$1" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
  cmake --build "$b" -j "$jobs"
  cmake --install "$b"
}

build_sqlite3() {
  local b=$work/sqlite3
  rm -rf "$b"
  mkdir -p "$b"
  # The amalgamation is generated by native tools (tclsh); only sqlite3.c goes to emcc.
  (cd "$b" && "$1/configure" --disable-shared >/dev/null && make -j "$jobs" sqlite3.c sqlite3.h)
  emcc -O2 -c -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$b/libsqlite3.a" "$b/sqlite3.o"
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$b/sqlite3.h" "$1/src/sqlite3ext.h" "$prefix/include/"
  cp "$b/libsqlite3.a" "$prefix/lib/"
}

build_libsodium() {
  local b=$work/libsodium
  rm -rf "$b"
  # A copy, as autoreconf and configure write into the tree.
  cp -a "$1" "$b"
  (cd "$b" && autoreconf -fi &&
    emconfigure ./configure --prefix="$prefix" --disable-shared --without-pthreads \
      --disable-ssp --disable-asm --disable-pie &&
    emmake make -j "$jobs" && emmake make install)
}

library libsdl2 build_sdl2
library bullet build_bullet
library sqlite3 build_sqlite3
library libsodium build_libsodium

# --- header-only libraries, from the installed Debian packages ----------------------------
headers() {
  local pkg=$1 from=$2 version
  step "$pkg headers"
  version=$(dpkg-query -W -f='${Version}' "$pkg")
  if built "$pkg" "$version"; then
    echo "deps: $pkg $version already in $prefix, skipped"
    return
  fi
  [ -d "$from" ] || die "$from missing (package $pkg)"
  mkdir -p "$prefix/include"
  rm -rf "$prefix/include/$(basename "$from")"
  cp -r "$from" "$prefix/include/"
  mark "$pkg" "$version"
}
headers nlohmann-json3-dev /usr/include/nlohmann
headers libstb-dev /usr/include/stb

step "done"
echo "deps: prefix ready: $prefix (include/, lib/)"
ls "$prefix/lib"
