#!/usr/bin/env bash
# The WebAssembly build of the game: the libraries it links, built with Debian's emscripten from
# Debian's source packages into a cache outside the clone, then the game against them, the page,
# a loopback server and the browser test.
#   scripts/web.sh libs       build the libraries into the cache (once; ~10 min of configure checks)
#   scripts/web.sh build      libs if missing, then the game (build/web/); a second run rebuilds the game only
#   scripts/web.sh serve      build, then serve build/web/ on 127.0.0.1 and print the address
#   scripts/web.sh test       build, then run the browser test in headless Chromium
#   scripts/web.sh debug      the game with Emscripten's address sanitizer and run-time assertions
#                             (build/web-debug/site; slow and large, for hunting memory faults)
#   scripts/web.sh watch [--range LO HI]
#                             the release game with its functions' names (build/web-names/site), then
#                             which code writes into the range (default the program's constants) while
#                             the page starts (web/watch_stores.py)
#   scripts/web.sh have-libs  exit 0 when the cache holds the libraries (nothing is built; a build then
#                             rebuilds those of them whose build flags changed)
#   scripts/web.sh check-libs exit 0 when no cached library holds thread-local data
# The cache is $SOLITAIRE_WEB_CACHE, by default ~/.cache/solitaire-web.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${SOLITAIRE_WEB_CACHE:-$HOME/.cache/solitaire-web}"
prefix="$cache/prefix"
src="$cache/src"
jobs="${WEB_JOBS:-$(nproc)}"
# The set of libraries and their build flags; bumping it makes `libs` run again, which rebuilds the
# libraries whose stamps are missing (a library's stamp name changes with its build flags).
libs_version=2
export NODE_PATH=/usr/share/nodejs

have_libs() { [ -f "$prefix/.complete-$libs_version" ]; }
# Libraries of an earlier set count as there: a build brings them up to date, rebuilding only those
# whose flags changed (seconds, not the first build's minutes).
have_some_libs() { compgen -G "$prefix/.complete-*" >/dev/null; }

install_tools() {
  local need=()
  for p in emscripten meson ninja-build autoconf automake libtool dpkg-dev tcl chromium; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
  done
  if ! grep -rqs '^Types: *deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    [ "$(id -u)" -eq 0 ] || { echo "enable Debian's source archive (deb-src) and rerun" >&2; exit 1; }
    # The same archive as the binary entries, source packages only.
    cat > /etc/apt/sources.list.d/solitaire-web-src.sources <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    need+=(update)
  fi
  [ ${#need[@]} -eq 0 ] && return 0
  [ "$(id -u)" -eq 0 ] || { echo "missing packages: ${need[*]}" >&2; exit 1; }
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq emscripten meson ninja-build autoconf automake libtool dpkg-dev tcl chromium >/dev/null
}

fetch() {  # fetch PACKAGE VERSION: unpacks the Debian source package into $src/PACKAGE
  local pkg="$1" ver="$2"
  [ -d "$src/$pkg" ] && return 0
  local tmp="$src/.get-$pkg"
  rm -rf "$tmp" && mkdir -p "$tmp"
  # Only the original tarball where the Debian diff is not served; the orig alone builds.
  (cd "$tmp" && apt-get source -qq --only-source "$pkg=$ver" >/dev/null 2>&1) ||
    (cd "$tmp" && apt-get source -qq --download-only --only-source "$pkg=$ver" >/dev/null 2>&1 || true)
  local dir
  dir="$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)"
  if [ -z "$dir" ]; then
    local orig
    orig="$(ls "$tmp"/*.orig.tar.* 2>/dev/null | head -1)"
    [ -n "$orig" ] || { echo "could not fetch the source of $pkg $ver" >&2; exit 1; }
    mkdir -p "$tmp/unpacked" && tar -xf "$orig" -C "$tmp/unpacked"
    dir="$(find "$tmp/unpacked" -mindepth 1 -maxdepth 1 -type d | head -1)"
  fi
  mv "$dir" "$src/$pkg"
  rm -rf "$tmp"
}

stamp() { touch "$prefix/.built-$1"; }
built() { [ -f "$prefix/.built-$1" ]; }

cross_file() {
  cat > "$cache/emscripten.cross" <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
ranlib = 'emranlib'
pkgconfig = 'pkg-config'
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
}

# The page has no threads, and its link reserves no room for thread-local data: a library compiled
# with some (its objects' .tbss/.tdata segments) reads and writes it over the program's constants.
no_thread_locals() {
  local f found=""
  for f in "$prefix"/lib/*.a; do
    # (the whole listing first: grep -q would end the pipe early, which pipefail counts as a failure)
    llvm-readobj --sections "$f" >"$cache/.sections" 2>/dev/null || { echo "cannot read $f" >&2; return 1; }
    if grep -qE 'Name: \.t(bss|data)\.' "$cache/.sections"; then found="$found $(basename "$f")"; fi
  done
  rm -f "$cache/.sections"
  [ -z "$found" ] && return 0
  echo "web libraries with thread-local data (built for threads):$found" >&2
  return 1
}

build_libs() {
  install_tools
  mkdir -p "$prefix/lib" "$prefix/include" "$src"
  export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
  local t0
  t0=$(date +%s)
  fetch zlib 1:1.2.13.dfsg-1
  fetch libpng1.6 1.6.39-2+deb12u5
  fetch freetype 2.12.1+dfsg-5+deb12u4
  fetch pixman 0.42.2-1
  fetch cairo 1.16.0-7
  fetch libsdl2 2.26.5+dfsg-1
  fetch libsdl2-ttf 2.20.1+dfsg-2
  fetch libsdl2-mixer 2.6.2+dfsg-2
  fetch libsdl2-image 2.6.3+dfsg-1
  fetch sqlite3 3.40.1-2+deb12u2
  fetch libsodium 1.0.18-1+deb12u1

  if ! built zlib; then
    (cd "$src/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" libz.a && emmake make install)
    stamp zlib
  fi
  if ! built png; then
    (cd "$src/libpng1.6" && CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" emconfigure ./configure \
      --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static \
      --disable-hardware-optimizations && emmake make -j"$jobs" && emmake make install)
    stamp png
  fi
  if ! built freetype; then
    (cd "$src/freetype" && { [ -x configure ] || ./autogen.sh; } && emconfigure ./configure \
      --build=x86_64-pc-linux-gnu --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared \
      --enable-static --with-zlib=yes --with-png=yes --with-harfbuzz=no --with-bzip2=no --with-brotli=no &&
      emmake make -j"$jobs" && emmake make install)
    stamp freetype
  fi
  if ! built pixman-2; then
    cross_file
    # pixman single-threaded, like the page: its thread dependency compiles it with -pthread, and its
    # thread-local fast-path cache then lands on an address a non-threaded link never reserves (it
    # sat on the first kilobytes of the program's constant strings and overwrote them as pixman ran).
    # With no threads and no thread-local storage the cache is a plain static variable.
    sed -i "s/^dep_threads = dependency('threads')$/dep_threads = dependency('', required : false)/" \
      "$src/pixman/meson.build"
    (cd "$src/pixman" && rm -rf build && meson setup build --cross-file "$cache/emscripten.cross" \
      --prefix="$prefix" --default-library=static --buildtype=release \
      -Dloongson-mmi=disabled -Dmmx=disabled -Dsse2=disabled -Dssse3=disabled -Dvmx=disabled \
      -Darm-simd=disabled -Dneon=disabled -Da64-neon=disabled -Diwmmxt=disabled -Dmips-dspr2=disabled \
      -Dopenmp=disabled -Dgnuplot=false -Dgtk=disabled -Dlibpng=disabled -Dtests=disabled \
      -Dtls=disabled -Dc_args=-DPIXMAN_NO_TLS -Dtimers=false && ninja -C build -j"$jobs" && ninja -C build install)
    sed -i 's/ *-pthread//g' "$prefix/lib/pkgconfig/pixman-1.pc"
    stamp pixman-2
  fi
  if ! built cairo; then
    (cd "$src/cairo" && cp /usr/share/misc/config.sub /usr/share/misc/config.guess build/ &&
      touch aclocal.m4 configure Makefile.in src/Makefile.in config.h.in 2>/dev/null;
      find . -name Makefile.in -exec touch {} +)
    python3 "$root/web/cairo_spline_casts.py" "$src/cairo/src"
    local off=""
    for b in xlib xcb qt drm gl glesv2 glesv3 cogl directfb vg egl glx wgl script ps pdf svg test-surfaces tee xml \
             pthread gobject trace interpreter symbol-lookup quartz win32 os2 beos xlib-xrender xcb-shm; do
      off="$off --enable-$b=no"
    done
    (cd "$src/cairo" && CFLAGS="-O2 -DCAIRO_NO_MUTEX=1" ax_cv_c_float_words_bigendian=no emconfigure ./configure \
      --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static \
      --enable-png=yes --enable-ft=yes --enable-fc=no $off && emmake make -j"$jobs" -C src &&
      emmake make -C src install)
    stamp cairo
  fi
  local cm=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
            -DBUILD_SHARED_LIBS=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2")
  if ! built sdl2; then
    (cd "$src/libsdl2" && rm -rf build-web && emcmake cmake -S . -B build-web "${cm[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
      -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF && cmake --build build-web -j"$jobs" &&
      cmake --install build-web)
    stamp sdl2
  fi
  if ! built sdl2_ttf; then
    (cd "$src/libsdl2-ttf" && rm -rf build-web && emcmake cmake -S . -B build-web "${cm[@]}" -DSDL2TTF_SAMPLES=OFF \
      -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF && cmake --build build-web -j"$jobs" && cmake --install build-web)
    stamp sdl2_ttf
  fi
  if ! built sdl2_mixer; then
    local mixoff=""
    for f in CMD FLAC MOD MP3 MIDI OPUS VORBIS WAVPACK; do mixoff="$mixoff -DSDL2MIXER_$f=OFF"; done
    (cd "$src/libsdl2-mixer" && rm -rf build-web && emcmake cmake -S . -B build-web "${cm[@]}" -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_WAVE=ON $mixoff && cmake --build build-web -j"$jobs" &&
      cmake --install build-web)
    stamp sdl2_mixer
  fi
  if ! built sdl2_image; then
    local imgoff=""
    for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do imgoff="$imgoff -DSDL2IMAGE_$f=OFF"; done
    (cd "$src/libsdl2-image" && rm -rf build-web && emcmake cmake -S . -B build-web "${cm[@]}" -DSDL2IMAGE_SAMPLES=OFF \
      -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON $imgoff \
      -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
      -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" &&
      cmake --build build-web -j"$jobs" && cmake --install build-web)
    stamp sdl2_image
  fi
  if ! built sqlite; then
    (cd "$src/sqlite3" && { [ -f sqlite3.c ] || { mkdir -p native && cd native && ../configure --disable-tcl >/dev/null &&
      make sqlite3.c >/dev/null && cp sqlite3.c sqlite3.h .. && cd ..; }; } &&
      emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
        -DSQLITE_DEFAULT_MEMSTATUS=0 && emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
      cp sqlite3.h "$prefix/include/")
    stamp sqlite
  fi
  if ! built sodium; then
    (cd "$src/libsodium" && { [ -x configure ] || ./autogen.sh -s; } && emconfigure ./configure \
      --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static --enable-minimal \
      --disable-asm --without-pthreads --disable-ssp && emmake make -j"$jobs" && emmake make install)
    stamp sodium
  fi
  no_thread_locals
  touch "$prefix/.complete-$libs_version"
  echo "web libraries built in $(( $(date +%s) - t0 )) s into $prefix"
}

build_game() {  # build_game [debug|names]
  install_tools
  have_libs || build_libs
  local variant="${1:-}"
  # nlohmann-json is header-only: its headers join the prefix so no system include folder reaches emcc.
  [ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
  local out="$root/build/web" opt=-O2 extra=()
  if [ "$variant" = debug ]; then
    # Every heap access checked (use after free, overflows) and Emscripten's own run-time checks. Not
    # the stack: an exception thrown through the page's script leaves its frames' guard bytes behind,
    # which the next call's locals then trip over.
    out="$root/build/web-debug" opt=-O1
    local asan="-fsanitize=address -mllvm -asan-stack=0 -g2"
    extra=(-DCMAKE_CXX_FLAGS="$asan" -DCMAKE_C_FLAGS="$asan"
           -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address -g2 -sASSERTIONS=2" -DSOLITAIRE_WEB_INITIAL_MEMORY=1073741824)
  fi
  if [ "$variant" = names ]; then
    # The release page with its functions' names kept, for stacks that name them (web/watch_stores.py).
    out="$root/build/web-names"
    extra=(-DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs)
  fi
  # (configured again when the cache moved: the build folder would otherwise keep the old prefix)
  if [ ! -f "$out/build.ninja" ] || ! grep -qx "SOLITAIRE_WEB_PREFIX:PATH=$prefix" "$out/CMakeCache.txt"; then
    emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=$opt \
      -DCMAKE_C_FLAGS_RELEASE=$opt -DCMAKE_FIND_ROOT_PATH="$prefix" -DSOLITAIRE_WEB_PREFIX="$prefix" "${extra[@]}" \
      -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSQLite3_INCLUDE_DIR="$prefix/include" \
      -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" >/dev/null
  fi
  cmake --build "$out" --target solitaire solitaire-judge -j"$jobs"
  mkdir -p "$out/site"
  cp "$root/web/index.html" "$out/site/index.html"
  cp "$out/app/solitaire.js" "$out/app/solitaire.wasm" "$out/app/solitaire.data" "$out/site/"
  # The winnability judge's worker module (the solver alone), loaded by the page into a Web Worker.
  cp "$out/game/solitaire-judge.js" "$out/game/solitaire-judge.wasm" "$out/site/"
  local total=0 f size
  for f in solitaire.js solitaire.wasm solitaire.data solitaire-judge.js solitaire-judge.wasm index.html; do
    size=$(gzip -9 -c "$out/site/$f" | wc -c)
    total=$((total + size))
  done
  echo "web build: $out/site ($(du -cb "$out/site"/* | tail -1 | cut -f1) bytes, $total gzipped)"
}

case "${1:-build}" in
  have-libs) have_some_libs ;;
  check-libs) no_thread_locals ;;
  libs) have_libs || build_libs ;;
  build) build_game ;;
  debug) build_game debug ;;
  watch)
    build_game names
    shift
    exec python3 "$root/web/watch_stores.py" "$root/build/web-names/site" "$@" ;;
  serve)
    build_game
    port="${WEB_PORT:-8024}"
    echo "serving the game at http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web/site" ;;
  test)
    build_game
    exec python3 "$root/web/browser_test.py" "$root/build/web/site" ;;
  *) echo "usage: scripts/web.sh libs|build|debug|watch|serve|test|have-libs|check-libs" >&2; exit 2 ;;
esac
