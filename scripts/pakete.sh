# Installs the Debian packages that are missing; nothing when all are present.
# Sourced by ./run and ./test with the package list in PAKETE.
fehlende=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlende+=("$p")
done
if [ ${#fehlende[@]} -gt 0 ]; then
  echo "Installing: ${fehlende[*]}"
  if [ "$(id -u)" -eq 0 ]; then als_root=(); else als_root=(sudo); fi
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${fehlende[@]}"
fi
