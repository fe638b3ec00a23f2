// Makes the menu art of Cargo Town: splash logos, title art, backgrounds, buttons, icons, the
// loading bar, the spinner and the tip pictures. Everything is drawn from shapes and the
// DejaVu fonts, so the output can be made again on any machine:
//
//     tools/art/make_art.sh            (writes under assets/Resources)
#include <cstdio>
#include <filesystem>
#include <string>

#include "Canvas.h"

using namespace art;

namespace {

// Root folder of the output. main sets it before the first drawing call, because Save joins it
// with the relative path it is given.
std::string gOut;
std::string gFonts = "/usr/share/fonts/truetype/dejavu";
// Counts PNGs that could not be written. A failed write does not stop the run, so the remaining
// pictures are still made, and main turns a non-zero count into exit code 1.
int gFailures = 0;

// The folders are made before the PNG is written, and folders that already exist are accepted, so
// a rerun replaces the old pictures in place.
void Save(const Canvas& c, const std::string& rel) {
    const std::filesystem::path p = std::filesystem::path(gOut) / rel;
    std::filesystem::create_directories(p.parent_path());
    if (!c.SavePng(p.string())) ++gFailures;
}

const RGBA kNavy = Hex(0x14233c);
const RGBA kWhite = Hex(0xffffff);

// Bold lettering with a navy outline and a soft shadow, filled with `fill`.
void Lettering(Canvas& c, const Font& f, const std::string& text, float size, float cx, float cy,
               const Paint& fill, float outline, float tracking = 0, RGBA edge = kNavy) {
    // The mask is as large as the canvas, so (cx, cy) are canvas coordinates and the later fills
    // need no offset. Paint goes back to front: blurred shadow, grown outline, then the letters.
    // In another order the outline would cover the fill.
    Mask m = f.Text(c.width(), c.height(), text, size, cx, cy, tracking);
    Mask o = m.Dilate(outline);
    // The blur radius is the outline cut to a whole number. With an outline of 10 the shadow is
    // blurred by 10 and moved 4 pixels right and 9 down.
    c.FillMask(o.Blur(static_cast<int>(outline)), Solid(Hex(0x000000, 0.35f)), outline * 0.4f,
               outline * 0.9f);
    c.FillMask(o, Solid(edge));
    c.FillMask(m, fill);
}

// ---- vehicles and props ----

void Wheel(Canvas& c, float x, float y, float r) {
    // Three discs from the largest to the smallest, since each covers the middle of the one
    // before. A radius of 11 gives 11, 6.05 and 2.42.
    c.Circle(x, y, r, Solid(Hex(0x1e1e24)));
    c.Circle(x, y, r * 0.55f, Solid(Hex(0xb9c2cc)));
    c.Circle(x, y, r * 0.22f, Solid(Hex(0x59616b)));
}

// A container truck seen from the side, facing right; (x, y) is the left end of the road line.
void Truck(Canvas& c, float x, float y, float s, RGBA cab, RGBA box) {
    // All sizes are design units turned into pixels by S. Heights are subtracted because y grows
    // downwards. The truck covers units 2 to 220 across and 86 up, so at scale 1.25 it ends 275
    // pixels right of x.
    auto S = [s](float v) { return v * s; };
    // Trailer with a ribbed container.
    c.RoundRect(x + S(4), y - S(86), S(150), S(70), S(4), Solid(Mix(box, kNavy, 0.35f)));
    c.RoundRect(x + S(6), y - S(84), S(146), S(66), S(3),
                VGrad(Mix(box, kWhite, 0.15f), box, y - S(84), y - S(18)));
    // Nine ribs split the 146-unit container body into ten equal bays of 14.6 units. The first rib
    // is at 20.6 and the last at 137.4.
    for (int i = 1; i < 10; ++i)
        c.Rect(x + S(6 + i * 14.6f), y - S(82), S(2.2f), S(62), Solid(Mix(box, kNavy, 0.25f)));
    // The chassis runs to unit 172, under the cab that begins at 160. The cab is painted
    // afterwards and hides the overlap, so no gap shows between the two.
    c.Rect(x + S(2), y - S(18), S(170), S(8), Solid(Hex(0x2b2f36)));
    // Cab.
    c.RoundRect(x + S(160), y - S(70), S(58), S(60), S(9), Solid(Mix(cab, kNavy, 0.3f)));
    c.RoundRect(x + S(162), y - S(68), S(54), S(56), S(8),
                VGrad(Mix(cab, kWhite, 0.2f), cab, y - S(68), y - S(12)));
    c.RoundRect(x + S(190), y - S(62), S(22), S(22), S(4),
                VGrad(Hex(0xcfefff), Hex(0x7fb8dd), y - S(62), y - S(40)));
    c.Rect(x + S(212), y - S(24), S(8), S(8), Solid(Hex(0xffd54a)));
    c.Rect(x + S(168), y - S(86), S(5), S(22), Solid(Hex(0x9aa3ad)));
    // Wheels come last so that they cover the chassis. Their centres are 8 units above y with a
    // radius of 11, so they reach 3 units below the road line.
    Wheel(c, x + S(30), y - S(8), S(11));
    Wheel(c, x + S(56), y - S(8), S(11));
    Wheel(c, x + S(124), y - S(8), S(11));
    Wheel(c, x + S(196), y - S(8), S(11));
}

// (x, y) is the top left corner here, unlike in Truck. The dark rectangle stays visible as a
// 2-pixel border around the lighter one.
void Container(Canvas& c, float x, float y, float w, float h, RGBA col) {
    c.Rect(x, y, w, h, Solid(Mix(col, kNavy, 0.35f)));
    c.Rect(x + 2, y + 2, w - 4, h - 4, VGrad(Mix(col, kWhite, 0.12f), col, y, y + h));
    // About one bay for each 12 pixels, rounded down. A width of 160 gives 13 bays and 12 ribs, a
    // width of 44 gives 3 bays and 2 ribs. Below 24 the loop does not run, so the division by ribs
    // is never reached with zero.
    const int ribs = static_cast<int>(w / 12);
    for (int i = 1; i < ribs; ++i)
        c.Rect(x + i * w / ribs, y + 4, 1.6f, h - 8, Solid(Mix(col, kNavy, 0.22f)));
}

// (x, y) is the centre of the left puff, not of the cloud. The shape reaches from x - 30s to x +
// 104s and from y - 52s to y + 30s.
void Cloud(Canvas& c, float x, float y, float s, float a) {
    RGBA w = Hex(0xffffff, a);
    c.Circle(x, y, 30 * s, Solid(w));
    c.Circle(x + 34 * s, y - 14 * s, 38 * s, Solid(w));
    c.Circle(x + 74 * s, y, 30 * s, Solid(w));
    c.RoundRect(x - 10 * s, y - 4 * s, 110 * s, 34 * s, 17 * s, Solid(w));
}

// Callers fill this by position, so the order of the fields matters. The far colour paints the
// skyline and is also mixed into walls and trees as haze. The light value is a mix factor from 0,
// dark blue panes, to 1, warm yellow ones.
struct Sky {
    RGBA top, horizon, far, sun;
    float light;  // how lit the windows are
};

// The harbour town: sky, sun, clouds, skyline, cranes, houses, trees and the road.
void Town(Canvas& c, const Sky& sky, bool truck) {
    // Everything is painted from back to front, and each layer hides the lower ends of the one
    // behind it. Positions across the picture follow W and H, but most object sizes are fixed
    // pixels, so another canvas size changes the proportions.
    const float W = c.width(), H = c.height();
    c.Clear(VGrad(sky.top, sky.horizon, 0, H * 0.72f));
    c.Circle(W * 0.78f, H * 0.26f, 140, Solid(Hex(0xffffff, 0.10f)));
    c.Circle(W * 0.78f, H * 0.26f, 90, Solid(Mix(sky.sun, kWhite, 0.3f)));
    c.Circle(W * 0.78f, H * 0.26f, 70, Solid(sky.sun));
    Cloud(c, W * 0.08f, H * 0.18f, 1.1f, 0.85f);
    Cloud(c, W * 0.55f, H * 0.12f, 0.8f, 0.7f);
    Cloud(c, W * 0.86f, H * 0.42f, 0.7f, 0.55f);
    // Far skyline.
    const float base = H * 0.70f;
    float x = -10;
    // A fixed seed gives the same town on each run. Skyline, houses and trees draw from this one
    // sequence in turn, so an added or removed rnd call changes everything placed after it.
    unsigned seed = 7;
    auto rnd = [&seed](float lo, float hi) {
        // A linear congruential step that relies on unsigned wrap-around. The lowest bits of such
        // a generator repeat quickly, so bits 8 to 23 are used. From seed 7 the first value is
        // 27733, which makes the first tower 40 + 50 * 27733 / 65535, or about 61 pixels wide.
        seed = seed * 1103515245u + 12345u;
        return lo + (hi - lo) * ((seed >> 8) & 0xffff) / 65535.0f;
    };
    while (x < W) {
        const float w = rnd(40, 90), h = rnd(70, 230);
        c.Rect(x, base - h, w, h, Solid(sky.far));
        // The next tower may overlap this one by up to 8 pixels or leave a gap of up to 6. The
        // step is at least 32, so the loop ends.
        x += w + rnd(-8, 6);
    }
    // Harbour cranes.
    for (float cx : {W * 0.12f, W * 0.9f}) {
        // The legs lean in from 60 pixels apart to 20, and two stays run from a peak 50 above the
        // boom. The cable hangs at cx - 70, and the 44-wide container starts at cx - 92 so that it
        // is centred on it.
        RGBA orange = Hex(0xf08a24);
        c.Line(cx - 30, base, cx - 10, base - 210, 9, Solid(orange));
        c.Line(cx + 30, base, cx + 10, base - 210, 9, Solid(orange));
        c.Line(cx - 120, base - 200, cx + 90, base - 200, 12, Solid(orange));
        c.Line(cx, base - 250, cx - 110, base - 202, 4, Solid(orange));
        c.Line(cx, base - 250, cx + 80, base - 202, 4, Solid(orange));
        c.Line(cx - 70, base - 200, cx - 70, base - 140, 3, Solid(kNavy));
        Container(c, cx - 92, base - 140, 44, 22, Hex(0x2e86de));
    }
    // Houses and offices.
    const RGBA walls[] = {Hex(0xf7c873), Hex(0xe8716f), Hex(0x7ccfb6),
                          Hex(0xf2efe6), Hex(0x9fb6e8), Hex(0xf49d5b)};
    x = -20;
    int k = 0;
    while (x < W) {
        const float w = rnd(90, 150), h = rnd(110, 200);
        RGBA wall = walls[k++ % 6];
        wall = Mix(wall, sky.far, 0.15f);
        // The dark rectangle and the front both end at base + 40, the top of the pavement, so the
        // 3-pixel edge shows at the top and sides but not at the foot.
        c.Rect(x, base + 40 - h, w, h, Solid(Mix(wall, kNavy, 0.2f)));
        c.Rect(x + 3, base + 43 - h, w - 6, h - 3,
               VGrad(Mix(wall, kWhite, 0.1f), wall, base - h, base + 40));
        c.Rect(x - 4, base + 34 - h, w + 8, 10, Solid(Mix(wall, kNavy, 0.45f)));
        // Windows are 18 by 22 on a grid of 30 by 34. The limits keep at least 8 pixels of wall at
        // the right and above the pavement. A house 120 wide and 160 high gets columns at 14, 44
        // and 74 and four rows.
        for (float wy = base + 58 - h; wy < base + 10; wy += 34)
            for (float wx = x + 14; wx < x + w - 26; wx += 30)
                c.RoundRect(wx, wy, 18, 22, 3, Solid(Mix(Hex(0x2c3e5c), Hex(0xffe9a6), sky.light)));
        x += w + rnd(8, 30);
    }
    // Trees.
    for (float tx = 40; tx < W; tx += rnd(140, 260)) {
        // The trunk ends 4 pixels below the pavement's top edge. The pavement is painted later and
        // trims it, so the tree stands exactly on the edge.
        c.Rect(tx - 4, base + 10, 8, 34, Solid(Hex(0x6b4a2b)));
        c.Circle(tx, base + 4, 26, Solid(Mix(Hex(0x3f9b4f), sky.far, 0.1f)));
        c.Circle(tx - 12, base + 14, 18, Solid(Mix(Hex(0x56b565), sky.far, 0.1f)));
    }
    // Road and pavement.
    c.Rect(0, base + 40, W, 18, Solid(Hex(0xb7b2a6)));
    c.Rect(0, base + 58, W, H - base - 58, VGrad(Hex(0x3d434d), Hex(0x2a2e35), base + 58, H));
    for (float dx = 20; dx < W; dx += 110)
        c.Rect(dx, base + 118, 60, 8, Solid(Hex(0xf2f2f2, 0.9f)));
    // The truck is painted last, over the road. On a 720-high canvas its road line is at 608 and
    // the lane dashes start at 622, so the wheels stay clear of them.
    if (truck) Truck(c, W * 0.06f, base + 104, 1.25f, Hex(0xe53935), Hex(0x1e88e5));
}

// ---- interface pieces ----

// A glossy button body; the art is sliced, so the middle stretches.
void ButtonBody(Canvas& c, RGBA col, float r) {
    // At a height of 104 the dark base fills 4 to 104, the rim 0 to 96, the face 3 to 93 and the
    // gloss starts at 7. What remains of the base below 96 reads as the button's thickness. The
    // face radius is r - 3 to match its 3-pixel inset.
    const float W = c.width(), H = c.height();
    c.RoundRect(0, 4, W, H - 4, r, Solid(Mix(col, kNavy, 0.55f)));
    c.RoundRect(0, 0, W, H - 8, r, Solid(Mix(col, kNavy, 0.3f)));
    c.RoundRect(3, 3, W - 6, H - 14, r - 3, VGrad(Mix(col, kWhite, 0.25f), col, 3, H - 14));
    c.RoundRect(10, 7, W - 20, (H - 14) * 0.42f, r * 0.6f, Solid(Hex(0xffffff, 0.22f)));
}

void RoundBody(Canvas& c, RGBA col) {
    // R comes from the width alone, so the canvas is expected to be square. The discs shrink and
    // move up in turn, which leaves a thicker dark crescent below than above.
    const float R = c.width() / 2.0f;
    c.Circle(R, R + 3, R - 1, Solid(Mix(col, kNavy, 0.55f)));
    c.Circle(R, R - 1, R - 4, Solid(Mix(col, kNavy, 0.3f)));
    c.Circle(R, R - 2, R - 8, VGrad(Mix(col, kWhite, 0.25f), col, 0, c.height()));
    c.RoundRect(R * 0.45f, R * 0.22f, R * 1.1f, R * 0.5f, R * 0.25f, Solid(Hex(0xffffff, 0.2f)));
}

void Gear(Canvas& c, float cx, float cy, float r, RGBA col) {
    // Eight teeth, 45 degrees apart. The round line ends add 0.16r, so the gear reaches 1.16r:
    // with r at 38 that is about 44, inside the 48 available from the centre of an icon.
    for (int i = 0; i < 8; ++i) {
        const float a = i * 3.14159265f / 4;
        c.Line(cx + std::cos(a) * r * 0.6f, cy + std::sin(a) * r * 0.6f, cx + std::cos(a) * r,
               cy + std::sin(a) * r, r * 0.32f, Solid(col));
    }
    // A ring rather than a disc leaves the hub transparent. The teeth begin no nearer than 0.44r,
    // outside the hole's 0.32r, so none shows in it.
    c.Ring(cx, cy, r * 0.32f, r * 0.78f, Solid(col));
}

void Speaker(Canvas& c, float cx, float cy, float s, RGBA col) {
    // The box ends at cx - 12s and the cone begins at cx - 14s. The overlap avoids a seam between
    // the two.
    c.Rect(cx - 30 * s, cy - 12 * s, 18 * s, 24 * s, Solid(col));
    c.Polygon({{cx - 14 * s, cy - 12 * s},
               {cx + 6 * s, cy - 30 * s},
               {cx + 6 * s, cy + 30 * s},
               {cx - 14 * s, cy + 12 * s}},
              Solid(col));
    // Two sound waves, cut from rings around the cone's mouth at cx + 6s. A point must lie in one
    // of the distance bands, right of cx + 14s, and within a wedge of slope 1.1 on either side.
    // The outer wave ends at cx + 43s, inside the bounds passed to Fill.
    c.Fill(
        [=](float x, float y) {
            const float d = std::hypot(x - cx - 6 * s, y - cy);
            return x > cx + 14 * s && ((d > 16 * s && d < 23 * s) || (d > 30 * s && d < 37 * s)) &&
                   std::abs(y - cy) < (x - cx - 6 * s) * 1.1f;
        },
        Solid(col), cx, cy - 40 * s, cx + 45 * s, cy + 40 * s);
}

void Note(Canvas& c, float cx, float cy, float s, RGBA col) {
    c.Circle(cx - 16 * s, cy + 22 * s, 11 * s, Solid(col));
    c.Circle(cx + 20 * s, cy + 14 * s, 11 * s, Solid(col));
    // The stems overlap their note heads by 2 units so they join. The right head and stem sit 8
    // units higher, and the beam rises by the same 8.
    c.Rect(cx - 7 * s, cy - 28 * s, 6 * s, 50 * s, Solid(col));
    c.Rect(cx + 29 * s, cy - 36 * s, 6 * s, 50 * s, Solid(col));
    c.Polygon({{cx - 7 * s, cy - 28 * s},
               {cx + 35 * s, cy - 36 * s},
               {cx + 35 * s, cy - 24 * s},
               {cx - 7 * s, cy - 16 * s}},
              Solid(col));
}

void Icons(const Font& bold) {
    // A new canvas starts with zero alpha, so the icons are white on a transparent ground. One
    // canvas for each icon keeps earlier strokes out of the next picture.
    const RGBA ink = kWhite;
    {
        Canvas c(96, 96);
        Gear(c, 48, 48, 38, ink);
        Save(c, "UI/Icon_Settings.png");
    }
    {
        Canvas c(96, 96);
        c.FillMask(bold.Text(96, 96, "?", 84, 48, 48), Solid(ink));
        Save(c, "UI/Icon_Help.png");
    }
    {
        Canvas c(96, 96);
        c.Line(26, 48, 76, 48, 14, Solid(ink));
        c.Line(26, 48, 50, 24, 14, Solid(ink));
        c.Line(26, 48, 50, 72, 14, Solid(ink));
        Save(c, "UI/Icon_Back.png");
    }
    {
        Canvas c(96, 96);
        c.Polygon({{30, 18}, {80, 48}, {30, 78}}, Solid(ink));
        Save(c, "UI/Icon_Play.png");
    }
    {
        Canvas c(96, 96);
        c.Line(24, 24, 72, 72, 14, Solid(ink));
        c.Line(72, 24, 24, 72, 14, Solid(ink));
        Save(c, "UI/Icon_Close.png");
    }
    {
        Canvas c(96, 96);
        // The centre is left of the middle because the waves reach further than the box: from 44
        // the shape covers 14 to 87.
        Speaker(c, 44, 48, 1.0f, ink);
        Save(c, "UI/Icon_Sound.png");
    }
    {
        Canvas c(96, 96);
        // The note spans -27 to 35 around its centre, so 44 leaves 17 pixels free on both sides of
        // the 96.
        Note(c, 44, 48, 1.0f, ink);
        Save(c, "UI/Icon_Music.png");
    }
}

void Buttons() {
    const std::pair<const char*, uint32_t> colours[] = {
        {"Green", 0x43b649}, {"Blue", 0x2e86de}, {"Orange", 0xf39c12}, {"Red", 0xe74c3c}};
    // One colour makes both a wide and a round button, and the name becomes part of both file
    // names, so renaming a colour renames the files.
    for (auto [name, rgb] : colours) {
        Canvas b(240, 104);
        ButtonBody(b, Hex(rgb), 34);
        Save(b, std::string("UI/Button_") + name + ".png");
        Canvas r(128, 128);
        RoundBody(r, Hex(rgb));
        Save(r, std::string("UI/RoundButton_") + name + ".png");
    }
    // Panel: cream body, navy edge, sliced.
    Canvas p(160, 160);
    // The shadow is the panel's own shape moved 6 down. The panel is 154 high on a canvas of 160
    // to leave room for it.
    p.RoundRect(0, 6, 160, 154, 36, Solid(Hex(0x000000, 0.25f)));
    p.RoundRect(0, 0, 160, 154, 36, Solid(kNavy));
    p.RoundRect(6, 6, 148, 142, 30, VGrad(Hex(0xfffdf6), Hex(0xf1e9d6), 6, 148));
    Save(p, "UI/Panel.png");
    // Panel title band.
    Canvas t(240, 80);
    t.RoundRect(0, 0, 240, 80, 26, Solid(Mix(Hex(0xf39c12), kNavy, 0.3f)));
    t.RoundRect(3, 3, 234, 70, 23, VGrad(Hex(0xffc857), Hex(0xf39c12), 3, 73));
    Save(t, "UI/PanelTitle.png");
    // Switches.
    for (bool on : {true, false}) {
        Canvas s(128, 60);
        RGBA col = on ? Hex(0x43b649) : Hex(0x9aa3ad);
        s.RoundRect(0, 0, 128, 60, 30, Solid(Mix(col, kNavy, 0.35f)));
        s.RoundRect(3, 3, 122, 54, 27, VGrad(Mix(col, kWhite, 0.2f), col, 3, 57));
        // The knob is centred 30 pixels from an end, the same as the track's corner radius, so it
        // sits in the middle of the round cap: 30 when off, 128 - 30 = 98 when on.
        const float kx = on ? 98 : 30;
        s.Circle(kx, 31, 24, Solid(Hex(0x000000, 0.2f)));
        s.Circle(kx, 29, 23, Solid(kWhite));
        Save(s, on ? "UI/Switch_On.png" : "UI/Switch_Off.png");
    }
    // The changer: the full-screen cover between scenes.
    Canvas ch(320, 180);
    ch.Clear(VGrad(Hex(0x1b3358), Hex(0x0d1a2e), 0, 180));
    Save(ch, "UI/Changer.png");
}

void Title(const Font& bold) {
    Canvas c(1000, 360);
    // Gradients use canvas rows, not rows of the text. Letters 128 high centred on 130 lie between
    // about 66 and 194, so 40 to 200 spreads both colours over them. Moving the text means moving
    // these limits too.
    const Paint gold = VGrad(Hex(0xfff27a), Hex(0xf5a623), 40, 200);
    const Paint sky = VGrad(Hex(0xe8f6ff), Hex(0x6cc3ff), 40, 200);
    // Size and tracking must be the same as in the Lettering calls below, or the two words drift
    // off centre.
    const float cargo = bold.Width("CARGO", 128, 3), gap = 30, town = bold.Width("TOWN", 128, 3);
    // Centres the pair as one line. With widths of 500 and 400, left is 35, CARGO is centred on
    // 285 and TOWN on 765. The outlines take 10 pixels from each side of the 30-pixel gap, leaving
    // 10 clear.
    const float left = (1000 - cargo - gap - town) / 2;
    Lettering(c, bold, "CARGO", 128, left + cargo / 2, 130, gold, 10, 3);
    Lettering(c, bold, "TOWN", 128, left + cargo + gap + town / 2, 130, sky, 10, 3);
    // Ribbon under the name.
    c.RoundRect(190, 248, 620, 76, 24, Solid(Hex(0x000000, 0.25f)));
    c.RoundRect(186, 240, 628, 76, 24, Solid(kNavy));
    c.RoundRect(192, 246, 616, 64, 20, VGrad(Hex(0xff6b5b), Hex(0xd63c2f), 246, 310));
    // The text mask is given the canvas size so that the two line up. Row 278 is the middle of the
    // red band, which runs from 246 to 310.
    c.FillMask(bold.Text(1000, 360, "DRIVE  -  LIFT  -  DELIVER", 40, 500, 278, 3), Solid(kWhite));
    Save(c, "UI/Title.png");
}

void Splash(const Font& bold, const Font& book) {
    {
        // Studio logo: a cog badge with a road chevron, and the studio's name.
        Canvas c(900, 440);
        const float cx = 450, cy = 150;
        // Twelve teeth, 30 degrees apart. They start at radius 90, under the disc of 104 painted
        // next, which hides their inner ends and leaves the tips standing out.
        for (int i = 0; i < 12; ++i) {
            const float a = i * 3.14159265f / 6;
            c.Line(cx + std::cos(a) * 90, cy + std::sin(a) * 90, cx + std::cos(a) * 124,
                   cy + std::sin(a) * 124, 34, Solid(Hex(0xffb300)));
        }
        c.Circle(cx, cy, 104, Solid(Hex(0xffb300)));
        c.Circle(cx, cy, 84, VGrad(Hex(0x2f6fd6), Hex(0x173a7a), cy - 84, cy + 84));
        c.Polygon({{cx - 40, cy + 60}, {cx - 8, cy - 60}, {cx + 8, cy - 60}, {cx + 40, cy + 60}},
                  Solid(Hex(0x3b4250)));
        // Gives four dashes, at rows 100, 130, 160 and 190. The last ends at 206, just inside the
        // road's lower edge at 210.
        for (float y = cy - 50; y < cy + 55; y += 30)
            c.Rect(cx - 3, y, 6, 16, Solid(kWhite));
        c.FillMask(bold.Text(900, 440, "BRIGHT COG", 92, 450, 330, 6), Solid(kWhite));
        c.FillMask(book.Text(900, 440, "G  A  M  E  S", 40, 450, 404, 2), Solid(Hex(0xffb300)));
        Save(c, "Splash/StudioLogo.png");
    }
    {
        // Game logo: the truck above the name.
        Canvas c(1000, 560);
        Canvas title(1000, 360);
        // At scale 2.1 the truck spans about 264 to 722 across and its top is at row 19, which
        // leaves the rows below 206 for the name.
        Truck(c, 260, 200, 2.1f, Hex(0xe53935), Hex(0x1e88e5));
        // The same lettering as in Title, 200 rows lower: the gradient limits and the text centre
        // (130 to 330) have to move together.
        const Paint gold = VGrad(Hex(0xfff27a), Hex(0xf5a623), 240, 400);
        const Paint sky = VGrad(Hex(0xe8f6ff), Hex(0x6cc3ff), 240, 400);
        const float cargo = bold.Width("CARGO", 128, 3), gap = 30,
                    town = bold.Width("TOWN", 128, 3);
        const float left = (1000 - cargo - gap - town) / 2;
        Lettering(c, bold, "CARGO", 128, left + cargo / 2, 330, gold, 10, 3);
        Lettering(c, bold, "TOWN", 128, left + cargo + gap + town / 2, 330, sky, 10, 3);
        c.FillMask(bold.Text(1000, 560, "DRIVE  -  LIFT  -  DELIVER", 40, 500, 480, 3),
                   Solid(kWhite));
        Save(c, "Splash/GameLogo.png");
    }
}

void Backgrounds() {
    {
        Canvas c(1280, 720);
        // The braces follow the field order of Sky: top, horizon, far, sun, light. A light of 0
        // leaves the windows dark for the daytime picture.
        Town(c, {Hex(0x5fb8ff), Hex(0xd9f1ff), Hex(0xa9c9e4), Hex(0xfff1a8), 0.0f}, true);
        Save(c, "UI/CoverBg.png");
    }
    {
        Canvas c(1280, 720);
        Town(c, {Hex(0x3b2f6b), Hex(0xffb27a), Hex(0x8c6f9c), Hex(0xffd27a), 0.85f}, false);
        // Darker at the bottom, where the mode panels sit.
        c.Rect(0, 0, 1280, 720, VGrad(Hex(0x000000, 0.0f), Hex(0x0a1020, 0.55f), 200, 720));
        Save(c, "UI/ModeSelectBg.png");
    }
    {
        // Loading: a container yard under an evening sky.
        Canvas c(1280, 720);
        c.Clear(VGrad(Hex(0x16304f), Hex(0x3f6f9e), 0, 520));
        const RGBA cols[] = {Hex(0xd84a3a), Hex(0x2e86de), Hex(0x43b649),
                             Hex(0xf39c12), Hex(0x8e5bd6), Hex(0xe0e0e0)};
        int k = 0;
        // Rows are stacked upwards. Row 0 ends at 626, where the ground begins, and a step of 70
        // for a height of 66 leaves a 4-pixel gap. Odd rows shift by 60 so the joints do not line
        // up.
        for (int row = 0; row < 4; ++row)
            for (float x = -30 + (row % 2) * 60; x < 1280; x += 168) {
                // k runs on across rows, and since 7 leaves 1 modulo 6, neighbours in a row take
                // successive colours. Row 0 starts at colour 0, row 1 with k = 8 at colour 3.
                // Higher rows get less of the blue tint, from 0.35 down to 0.17.
                RGBA col = Mix(cols[(k++ * 7 + row) % 6], Hex(0x16304f), 0.35f - row * 0.06f);
                Container(c, x, 560 - row * 70, 160, 66, col);
            }
        c.Rect(0, 626, 1280, 94, VGrad(Hex(0x2d3139), Hex(0x1b1e23), 626, 720));
        c.Rect(0, 0, 1280, 720, VGrad(Hex(0x000000, 0.35f), Hex(0x000000, 0.1f), 0, 720));
        Save(c, "Loading/LoadingBg.png");
    }
}

void LoadingPieces(const Font& bold) {
    {
        Canvas c(640, 48);
        c.RoundRect(0, 0, 640, 48, 24, Solid(kNavy));
        c.RoundRect(4, 4, 632, 40, 20, Solid(Hex(0x2b3a55)));
        Save(c, "Loading/BarBack.png");
    }
    {
        Canvas c(640, 48);
        // Same canvas size and same 4-pixel inset as the trough in BarBack, so the fill covers it
        // exactly when the two pictures are laid over each other.
        c.RoundRect(4, 4, 632, 40, 20, VGrad(Hex(0xffe066), Hex(0xf59f00), 4, 44));
        c.Fill(
            [](float x, float y) {
                // Stripes only inside the bar's rounded ends.
                const float cx = std::clamp(x, 24.0f, 616.0f), dx = x - cx, dy = y - 24;
                // The distance is taken to the nearest point of the centre line from x = 24 to
                // 616, which describes a bar with round ends of radius 20. Point (10, 10) gives
                // 392 and is inside, (8, 8) gives 512 and is outside.
                if (dx * dx + dy * dy > 20 * 20) return false;
                // Lines of equal x + y are diagonal, and every second band of 22 is painted. On
                // row 24, x = 120 falls in band 6 and is striped, x = 100 in band 5 and is not.
                return static_cast<int>(std::floor((x + y) / 22)) % 2 == 0;
            },
            Solid(Hex(0xffffff, 0.18f)), 0, 0, 640, 48);
        c.RoundRect(14, 8, 612, 12, 6, Solid(Hex(0xffffff, 0.3f)));
        Save(c, "Loading/BarFill.png");
    }
    {
        // One spinner block: a comet arc; the scene turns eight copies by 45 degrees.
        Canvas c(128, 128);
        // Ten discs run clockwise from the top over about 82 degrees. The radius grows from 5 to
        // 13.1 and the alpha from 0.25 to 0.925, which makes the tail and the head. The outermost
        // edge is 59 from the centre, within the 64 available.
        for (int i = 0; i < 10; ++i) {
            const float a = -1.5708f + i * 0.16f;
            c.Circle(64 + std::cos(a) * 46, 64 + std::sin(a) * 46, 5 + i * 0.9f,
                     Solid(Hex(0xffc83d, 0.25f + i * 0.075f)));
        }
        Save(c, "Loading/SpinnerBlock.png");
    }
    {
        Canvas c(300, 150);
        Truck(c, 20, 140, 1.15f, Hex(0xf39c12), Hex(0xd84a3a));
        Save(c, "Loading/Truck.png");
    }
    // Tip pictures.
    auto card = [](Canvas& c, RGBA top, RGBA bottom) {
        // Paints the whole card, so it has to be called before anything else is drawn on a tip
        // canvas.
        c.RoundRect(0, 0, c.width(), c.height(), 28, Solid(kNavy));
        c.RoundRect(5, 5, c.width() - 10, c.height() - 10, 24,
                    VGrad(top, bottom, 5, c.height() - 5));
    };
    {
        // Parking: a truck easing into a marked slot.
        Canvas c(420, 260);
        card(c, Hex(0x5d6b7e), Hex(0x3b4452));
        // The bars close the slot at the top, bottom and right. The left stays open, as the truck
        // faces right and enters from there.
        c.Rect(70, 60, 300, 6, Solid(Hex(0xffd54a)));
        c.Rect(70, 200, 300, 6, Solid(Hex(0xffd54a)));
        c.Rect(364, 60, 6, 146, Solid(Hex(0xffd54a)));
        c.RoundRect(300, 100, 56, 56, 10, Solid(Hex(0x2e86de)));
        c.FillMask(bold.Text(420, 260, "P", 52, 328, 128), Solid(kWhite));
        Truck(c, 60, 190, 1.0f, Hex(0xe53935), Hex(0x43b649));
        Save(c, "Loading/Tip1.png");
    }
    {
        // Crane: a container on the hook over its area.
        Canvas c(420, 260);
        card(c, Hex(0x79c3ff), Hex(0xd6efff));
        const RGBA orange = Hex(0xf08a24);
        c.Line(90, 230, 90, 40, 12, Solid(orange));
        c.Line(60, 46, 360, 46, 14, Solid(orange));
        // Cable, container and target area share the centre line x = 280: 232 + 48 for the
        // container and the middle of 210 to 350 for the area. Move them together.
        c.Line(280, 46, 280, 120, 3, Solid(kNavy));
        Container(c, 232, 120, 96, 44, Hex(0xd84a3a));
        c.Rect(210, 224, 140, 6, Solid(Hex(0x43b649)));
        c.Rect(210, 196, 6, 34, Solid(Hex(0x43b649)));
        c.Rect(344, 196, 6, 34, Solid(Hex(0x43b649)));
        c.Rect(20, 230, 380, 20, Solid(Hex(0x8d8a80)));
        Save(c, "Loading/Tip2.png");
    }
    {
        // Forklift: boxes to their coloured areas.
        Canvas c(420, 260);
        card(c, Hex(0xffe7a8), Hex(0xf4c66b));
        c.Rect(20, 216, 380, 20, Solid(Hex(0x8d8a80)));
        c.RoundRect(90, 130, 110, 70, 10, Solid(Hex(0xf39c12)));
        c.RoundRect(100, 96, 60, 40, 6, Solid(Hex(0x2b3a55)));
        c.Rect(200, 70, 10, 140, Solid(Hex(0x3b4250)));
        // The fork's top is at row 190, exactly where the box painted next ends (140 + 50), so the
        // load rests on it.
        c.Rect(210, 190, 60, 8, Solid(Hex(0x3b4250)));
        c.Rect(214, 140, 52, 50, Solid(Hex(0x2e86de)));
        Wheel(c, 115, 205, 16);
        Wheel(c, 180, 205, 14);
        c.Rect(300, 168, 40, 40, Solid(Hex(0xd84a3a)));
        c.Rect(344, 168, 40, 40, Solid(Hex(0x43b649)));
        Save(c, "Loading/Tip3.png");
    }
    {
        // Plane: through the rings.
        Canvas c(420, 260);
        card(c, Hex(0x3f8fe0), Hex(0xaee0ff));
        Cloud(c, 60, 200, 0.8f, 0.8f);
        Cloud(c, 300, 70, 0.6f, 0.7f);
        // The rings get smaller and thinner to the right, with outer radii of 38, 32 and 26, so
        // they seem to recede. The plane is painted after them, so its nose at 226 lies over the
        // near edge of the first ring.
        for (int i = 0; i < 3; ++i)
            c.Ring(250 + i * 50.f, 130, 30 - i * 5.f, 38 - i * 6.f, Solid(Hex(0xffd54a)));
        c.Polygon({{60, 124}, {200, 118}, {226, 130}, {200, 142}, {60, 138}}, Solid(kWhite));
        c.Polygon({{110, 128}, {150, 128}, {120, 186}, {100, 186}}, Solid(Hex(0xe0e6ee)));
        c.Polygon({{60, 124}, {80, 124}, {66, 96}, {52, 96}}, Solid(Hex(0xe53935)));
        Save(c, "Loading/Tip4.png");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The first argument replaces the output folder and the second the font folder. Both are
    // settled before the fonts are loaded and before anything is saved.
    gOut = argc > 1 ? argv[1] : "assets/Resources";
    if (argc > 2) gFonts = argv[2];
    Font bold(gFonts + "/DejaVuSans-Bold.ttf");
    Font book(gFonts + "/DejaVuSans.ttf");
    // Both fonts are checked before any drawing, so a missing one ends the run without writing a
    // picture.
    if (!bold.ok() || !book.ok()) {
        std::fprintf(stderr, "make_art: the DejaVu fonts are missing under %s\n", gFonts.c_str());
        return 1;
    }
    // These calls do not depend on each other: they make their own canvases and share just the
    // output path and the failure count.
    Splash(bold, book);
    Title(bold);
    Backgrounds();
    Buttons();
    Icons(bold);
    LoadingPieces(bold);
    return gFailures ? 1 : 0;
}
