#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own. The layers, lowest first:
#   engine  model  drawing  ui  windows  batch  (app/main.cpp on top)
# The model includes no Qt Gui or Widgets header, the drawing algorithms no Widgets header.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
fail() {
  echo "layers: $1"
  status=1
}
# forbidden_includes FOLDER PATTERN: no file in FOLDER includes a header matching PATTERN.
forbidden_includes() {
  local hits
  hits=$(git ls-files "$1" | grep -E '\.(cpp|h)$' | xargs -r grep -nE "^#include [<\"]($2)" || true)
  [[ -z "$hits" ]] || fail "$1 includes a layer above it:"$'\n'"$hits"
}
forbidden_includes engine '(model|drawing|ui|windows|batch)/|Q'
forbidden_includes app/model '(drawing|ui|windows|batch)/|QtGui|QtWidgets|QColor|QImage|QPainter|QWidget|QApplication|QGuiApplication'
forbidden_includes app/drawing '(ui|windows|batch)/|QtWidgets|QWidget|QApplication'
forbidden_includes app/ui '(windows|batch)/'
forbidden_includes app/windows 'batch/'
exit $status
