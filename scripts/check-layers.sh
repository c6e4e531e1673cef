#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own, or a window folder another
# window's header besides its intent header. The layers, lowest first:
#   engine  model  drawing  scene  ui  windows | batch  (app/main.cpp on top; the batch mode
#   and the windows stand side by side: neither includes the other)
# The model includes no Qt Gui or Widgets header, the drawing algorithms and the scene no
# Widgets header.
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
# Widget headers: the QtWidgets module and its classes (QWidget, QApplication, QLabel, ...).
widgets='QtWidgets|QWidget|QApplication|QBoxLayout|QCheckBox|QComboBox|QDialog|QFrame|QGroupBox|QLabel|QLayout|QLineEdit|QListWidget|QMainWindow|QMessageBox|QPushButton|QRadioButton|QScrollArea|QTableView|QToolButton'
forbidden_includes engine '(model|drawing|scene|ui|windows|batch)/|Q'
forbidden_includes app/model '(drawing|scene|ui|windows|batch)/|QtGui|QtWidgets|QColor|QImage|QPainter|QWidget|QApplication|QGuiApplication'
forbidden_includes app/drawing "(scene|ui|windows|batch)/|$widgets"
forbidden_includes app/scene "(ui|windows|batch)/|$widgets"
forbidden_includes app/ui '(windows|batch)/'
forbidden_includes app/windows 'batch/'
# The windows call one another only through their intents: a file in app/windows/<a>/ includes
# from another window folder <b> only windows/<b>/<B>Intents.h (InputIntents.h for input/, ...).
window_folders=$(git ls-files app/windows | awk -F/ 'NF > 3 { print $3 }' | sort -u)
intent_headers=$(for folder in $window_folders; do printf '%s/%sIntents\\.h|' "$folder" "${folder^}"; done)
for folder in $window_folders; do
  hits=$(git ls-files "app/windows/$folder" | grep -E '\.(cpp|h)$' | xargs -r grep -nE '^#include "windows/' \
    | grep -vE "#include \"windows/($folder/[^\"]*|${intent_headers%|})\"" || true)
  [[ -z "$hits" ]] || fail "app/windows/$folder includes another window's header besides its intents:"$'\n'"$hits"
done
# The batch mode draws the map without any window.
forbidden_includes app/batch 'windows/'
# The drawing algorithms, the scene and the batch mode take every value as an argument, never
# from the shared survey record.
record_readers=$(git ls-files app/drawing app/scene app/batch | grep -E '\.(cpp|h)$' | xargs -r grep -nE '\bSurvey\(\)' || true)
[[ -z "$record_readers" ]] || fail "the shared record is read below the windows:"$'\n'"$record_readers"
exit $status
