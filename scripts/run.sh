#!/usr/bin/env bash
# Installs what is missing, builds, and starts an editor (Taskwright unless
# another is named: run.sh faunwright|palavera|taskwright).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh build -DYS_BENCH=OFF

program=${1:-taskwright}
case "$program" in
  taskwright) binary=build/quest_editor/taskwright ;;
  faunwright) binary=build/creature_editor/faunwright ;;
  palavera) binary=build/manuscript_editor/palavera ;;
  *) echo "unknown editor: $program"; exit 2 ;;
esac
if [ ! -x "$binary" ]; then
  echo "Built. $program is not part of this build yet."
  exit 0
fi
exec "$binary"
