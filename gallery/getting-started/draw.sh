#!/usr/bin/env bash
# Draws the banner of each getting-started page: a landscape in the page's colours with a sign of its feature.
# Needs rsvg-convert.
set -euo pipefail
cd "$(dirname "$0")"

banner() { # name sky-top sky-bottom ground sign
    rsvg-convert -o "$1.png" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="520" height="180" viewBox="0 0 520 180">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="$2"/><stop offset="1" stop-color="$3"/></linearGradient></defs>
  <rect width="520" height="180" fill="url(#sky)"/>
  <path d="M0 130 L90 70 L150 110 L230 50 L320 120 L400 80 L520 130 L520 180 L0 180 Z" fill="$4" opacity="0.85"/>
  <path d="M0 150 Q130 125 260 150 T520 145 L520 180 L0 180 Z" fill="$4"/>
  $5
</svg>
SVG
}

banner brightstack '#2F6FD0' '#F6C667' '#3B4350' \
    '<g fill="#FFF" opacity="0.9"><rect x="380" y="30" width="70" height="50" rx="4"/><rect x="392" y="42" width="70" height="50" rx="4" opacity="0.8"/><rect x="404" y="54" width="70" height="50" rx="4" opacity="0.7"/></g>'
banner mergewell '#1C4E8C' '#9CC3F0' '#2C5E3A' \
    '<g fill="none" stroke="#FFF" stroke-width="4"><rect x="60" y="28" width="140" height="70"/><rect x="180" y="28" width="140" height="70"/><rect x="300" y="28" width="140" height="70"/></g>'
banner glidecut '#5B3A8C' '#E8A0C0' '#3B2F50' \
    '<g fill="none" stroke="#FFF" stroke-width="4" stroke-dasharray="10 6"><rect x="150" y="30" width="220" height="110"/></g>'
banner facetrawl '#8C3A2F' '#F0C890' '#4A3020' \
    '<g fill="#FFF"><circle cx="400" cy="70" r="28"/><circle cx="470" cy="80" r="20" opacity="0.8"/></g><g fill="none" stroke="#FFF" stroke-width="3"><rect x="366" y="36" width="68" height="68"/></g>'
banner locorium '#2F7A6F' '#B8E8D8' '#2A4A40' \
    '<path d="M420 30 C395 30 385 50 385 62 C385 85 420 118 420 118 C420 118 455 85 455 62 C455 50 445 30 420 30 Z" fill="#D0392F"/><circle cx="420" cy="62" r="11" fill="#FFF"/>'
banner quickmoods '#C05A1A' '#F8E0A0' '#503020' \
    '<g><circle cx="380" cy="60" r="22" fill="#F0483E"/><circle cx="430" cy="60" r="22" fill="#2CBE50"/><circle cx="480" cy="60" r="22" fill="#3C8CFF"/></g>'
banner journeylet '#1A3A6C' '#D8B8F0' '#303050' \
    '<path d="M40 140 C140 60 260 160 360 80 S480 60 500 40" fill="none" stroke="#FFF" stroke-width="4" stroke-dasharray="2 10" stroke-linecap="round"/><circle cx="500" cy="40" r="8" fill="#FFF"/>'
banner rawsolo '#202830' '#7C8593' '#101418' \
    '<g fill="none" stroke="#FFF" stroke-width="4"><circle cx="420" cy="70" r="40"/><circle cx="420" cy="70" r="18"/></g>'
