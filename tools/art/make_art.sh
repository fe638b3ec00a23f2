#!/usr/bin/env bash
# Builds the art generator and writes the menu art under assets/Resources.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p build/tools
g++ -std=c++20 -O2 -Wall -Wextra -Werror -Wno-unused-function tools/art/make_art.cpp tools/art/Canvas.cpp -o build/tools/make_art
build/tools/make_art assets/Resources
