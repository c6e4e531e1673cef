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
for file in bin/kelvo libexec/kelvo/sub_kelvo "share/applications/$id.desktop" \
  "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
  "share/mime/packages/$id.xml"; do
  [[ -f $prefix/$file ]] || fail "$file is not installed"
done
[[ -x $prefix/bin/kelvo && -x $prefix/libexec/kelvo/sub_kelvo ]] || fail "programs not executable"
[[ ! -e $prefix/bin/sub_kelvo ]] || fail "the engine is on the PATH"

# --version and --help need no display.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${nodisplay[@]}" "$prefix/bin/kelvo" --version) || fail "--version exits with $?"
[[ $out == "kelvo $version" ]] || fail "--version printed: $out"
out=$("${nodisplay[@]}" "$prefix/bin/kelvo" --help) || fail "--help exits with $?"
for line in "使い方: kelvo [--desktop] [--choose-folder] [SURVEY.kvd|SURVEY.bnp]" \
  "使い方: kelvo --render SURVEY.kvd|SURVEY.bnp" "kelvo --version | --help" "--levels" "--fill" "--out"; do
  grep -qF -- "$line" <<<"$out" || fail "--help lacks: $line"
done
# A mistake on the command line is reported with the usage, exit status 2.
status=0
err=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/kelvo" --no-such-option 2>&1 >/dev/null) || status=$?
[[ $status == 2 ]] || fail "an unknown option exits with $status"
grep -qF "不明な引数です: --no-such-option" <<<"$err" || fail "unknown option reported as: $err"

# The installed kelvo runs the engine from libexec (no engine lies beside it): a batch map needs it.
cd "$prefix"
"$prefix/bin/kelvo" --render "$survey" --out "$prefix/map.png" || fail "the installed kelvo did not render"
[[ -s $prefix/map.png ]] || fail "no map written"
mv "$prefix/libexec/kelvo/sub_kelvo" "$prefix/sub_kelvo.away"
status=0
err=$("$prefix/bin/kelvo" --render "$survey" --out "$prefix/map2.png" 2>&1) || status=$?
[[ $status == 1 ]] && grep -qF "$prefix/bin/sub_kelvo" <<<"$err" || fail "without the engine: $status $err"
mv "$prefix/sub_kelvo.away" "$prefix/libexec/kelvo/sub_kelvo"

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
