#!/usr/bin/env bash
# Installs what the editor needs and is missing, builds one editor and the
# makers of its sample files, and starts it (Taskwright unless another is
# named: run.sh faunwright|palavera|taskwright).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-taskwright}
case "$program" in
  taskwright)
    binary=build/quest_editor/taskwright
    targets=(taskwright make_sample_quest) ;;
  faunwright)
    binary=build/creature_editor/faunwright
    targets=(faunwright make_sample_bundle make_sample_bundles) ;;
  palavera)
    binary=build/manuscript_editor/palavera
    targets=(palavera make_sample_manuscript) ;;
  *) echo "unknown editor: $program"; exit 2 ;;
esac

bash scripts/install-deps.sh editor
# The editor needs neither the tests nor the benchmarks, nor their packages.
bash scripts/build.sh build -DYS_TESTS=OFF -DYS_BENCH=OFF "${targets[@]}"
exec "$binary"
