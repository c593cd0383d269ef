# Sourced by scripts/web.sh and scripts/test.sh: the Debian packages of the
# web build and its tests (Emscripten, Chromium, node and npm), installed
# when missing. A node that brings its own npm counts as both.
web_packages=(emscripten chromium fonts-liberation2 fonts-kaushanscript python3)
missing=()
for package in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]} > 0)); then
  echo "Installing ${missing[*]}"
  web_sudo=""
  if [ "$(id -u)" -ne 0 ]; then web_sudo="sudo"; fi
  $web_sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $web_sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
