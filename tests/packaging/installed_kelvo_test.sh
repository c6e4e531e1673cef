#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installation as a desktop sees it.
# Arguments: the build folder, a saved survey, the expected version.
set -euo pipefail
build=$1 survey=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.kelvo.Kelvo
for file in bin/kelvo libexec/kelvo/sub_kelvo lib/kelvo/kelvo_pdf.so "share/applications/$id.desktop" \
  "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
  "share/mime/packages/$id.xml" share/man/man1/kelvo.1.gz share/man/man1/sub_kelvo.1.gz \
  share/bash-completion/completions/kelvo share/doc/kelvo/copyright share/doc/kelvo/changelog.gz \
  share/kelvo/samples/sample_fluoroscopy_room.kvd; do
  [[ -f $prefix/$file ]] || fail "$file is not installed"
done
[[ -x $prefix/bin/kelvo && -x $prefix/libexec/kelvo/sub_kelvo ]] || fail "programs not executable"
[[ ! -e $prefix/bin/sub_kelvo ]] || fail "the engine is on the PATH"

# --version and --help need no display.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${nodisplay[@]}" "$prefix/bin/kelvo" --version) || fail "--version exits with $?"
[[ $out == "kelvo $version" ]] || fail "--version printed: $out"
out=$("${nodisplay[@]}" "$prefix/bin/kelvo" --help) || fail "--help exits with $?"
for line in "kelvo [--desktop] [--choose-folder] [SURVEY.kvd|SURVEY.bnp]" \
  "kelvo --render SURVEY.kvd|SURVEY.bnp" "kelvo --convert GRID.csv" "kelvo --version | --help" \
  "終了ステータス:" "KELVO_ENGINE_TIME_LIMIT"; do
  grep -qF -- "$line" <<<"$out" || fail "--help lacks: $line"
done
# Every option has a line of its own in --help, and the manual page and the completion know it.
mapfile -t options < <(grep -oE -- '--[a-z][a-z-]+' <<<"$out" | sort -u)
((${#options[@]} >= 16)) || fail "--help lists only: ${options[*]}"
manual=$(gzip -dc "$prefix/share/man/man1/kelvo.1.gz" | sed 's/\\-/-/g')
for option in "${options[@]}"; do
  grep -qE -- "^  $option( |,|$)" <<<"$out" || fail "--help has no line for $option"
  grep -qF -- "$option" <<<"$manual" || fail "the manual page lacks $option"
  grep -qwF -- "$option" "$prefix/share/bash-completion/completions/kelvo" || fail "no completion of $option"
done
for section in "EXIT STATUS" ENVIRONMENT FILES; do
  grep -qx "\.SH \"\?$section\"\?" <<<"$manual" || fail "the manual page has no section $section"
done
bash -n "$prefix/share/bash-completion/completions/kelvo" || fail "the completion is not bash"
if [[ -f /usr/share/bash-completion/bash_completion ]]; then
  # Completed as bash does it: an option from its start, survey files after --render.
  mkdir "$prefix/surveys" && touch "$prefix/surveys/room.kvd" "$prefix/surveys/notes.txt"
  completed=$(cd "$prefix/surveys" && bash -c '
    source /usr/share/bash-completion/bash_completion && source "$1"
    for line in "kelvo --ren" "kelvo --render "; do
      read -ra COMP_WORDS <<<"$line"; [[ $line == *" " ]] && COMP_WORDS+=("")
      COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line}
      _kelvo; echo "${COMPREPLY[*]}"
    done' _ "$prefix/share/bash-completion/completions/kelvo")
  [[ $completed == $'--render\nroom.kvd' ]] || fail "completion gave: $completed"
else
  echo "skipped: bash-completion is not installed"
fi
if command -v man >/dev/null; then
  for page in kelvo sub_kelvo; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man $page warns: $warnings"
  done
fi
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$prefix/share/doc/kelvo/copyright" || fail "the copyright file is not machine-readable"
grep -q '^License: ' "$prefix/share/doc/kelvo/copyright" || fail "the copyright file names no license"

# A mistake on the command line is one short line naming it, with a hint to --help; status 2.
for mistake in "--no-such-option" "--render"; do
  status=0
  err=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/kelvo" $mistake 2>&1 >/dev/null) || status=$?
  [[ $status == 2 ]] || fail "$mistake exits with $status"
  err=$(grep '^kelvo: ' <<<"$err") # without Qt's own notes about the environment
  [[ $(wc -l <<<"$err") == 1 && ${#err} -lt 160 ]] || fail "$mistake reported as: $err"
  grep -qF -- "kelvo --help" <<<"$err" || fail "$mistake gives no hint to --help: $err"
done
grep -qF "不明な引数です: --no-such-option" <<<"$(QT_QPA_PLATFORM=offscreen "$prefix/bin/kelvo" --no-such-option 2>&1)" ||
  fail "the unknown option is not named"

# The installed kelvo renders a batch map with the engine's code built into it: the engine
# program in libexec is for the map window and is not started.
cd "$prefix"
"$prefix/bin/kelvo" --render "$survey" --out "$prefix/map.png" || fail "the installed kelvo did not render"
[[ -s $prefix/map.png ]] || fail "no map written"
mv "$prefix/libexec/kelvo/sub_kelvo" "$prefix/sub_kelvo.away"
"$prefix/bin/kelvo" --render "$survey" --out "$prefix/map2.png" || fail "the batch map needed the engine program"
mv "$prefix/sub_kelvo.away" "$prefix/libexec/kelvo/sub_kelvo"

# Poppler is not linked into kelvo: the installed kelvo finds its PDF module in lib/kelvo when
# it reads a PDF drawing, here the page it has just written.
libraries=$(ldd "$prefix/bin/kelvo")
[[ $libraries != *poppler* ]] || fail "kelvo is linked with Poppler"
"$prefix/bin/kelvo" --render "$survey" --out "$prefix/map.pdf" || fail "no PDF map written"
"$prefix/bin/kelvo" --render "$survey" --underlay "$prefix/map.pdf" --gcp 0,0,0,0 --gcp 1000,0,100,0 \
  --out "$prefix/map3.png" || fail "the installed kelvo did not read a PDF drawing"

# The desktop entry opens survey files: its MIME type is the one ".kvd" files get.
grep -qx 'Exec=kelvo --desktop %f' "$prefix/share/applications/$id.desktop" || fail "Exec line"
grep -qx 'MimeType=application/x-kelvo-survey;' "$prefix/share/applications/$id.desktop" || fail "MimeType line"
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime"
  grep -qx 'application/x-kelvo-survey:\*\.kvd' "$prefix/share/mime/globs" || fail "no glob for *.kvd"
else
  echo "skipped: update-mime-database is not installed"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
else
  echo "skipped: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
else
  echo "skipped: appstreamcli is not installed"
fi
echo "installed kelvo: all checks passed"
