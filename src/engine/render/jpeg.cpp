/*
 * Decodes a JPEG from memory into an opaque bitmap, shrinking it while decoding. decodeJpeg() owns
 * the decoder and the bitmap and cleans up on both outcomes, while read() does the work that
 * libjpeg may break off at any call.
 */
#include "engine/render/jpeg.h"

#include <csetjmp>
#include <cstdio>

// It needs <cstdio> before it.
#include <jpeglib.h>

namespace fennel {
namespace {

// libjpeg gives up by jumping back here, so nothing in this function may have a destructor.
bool read(jpeg_decompress_struct& jpeg, std::string_view bytes, double enoughHeight, Bitmap& bitmap) {
  std::jmp_buf onError;
  // Set before jpeg_create_decompress, which may already fail; it clears the struct but keeps
  // `err` and `client_data`.
  jpeg.client_data = &onError;
  jpeg.err->error_exit = [](j_common_ptr failed) { std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1); };
  jpeg.err->output_message = [](j_common_ptr) {};
  if (setjmp(onError) != 0) return false;

  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  jpeg.out_color_space = JCS_EXT_RGBA;
  // For a picture 1000 high and a wanted height of 720, 8 × 720 / 1000 = 5.76 becomes 6 eighths,
  // so 750 rows. The upper limit of 8 means a picture is never enlarged.
  jpeg.scale_num = static_cast<unsigned>(std::clamp(std::ceil(8 * enoughHeight / jpeg.image_height), 1.0, 8.0));
  jpeg.scale_denom = 8;
  jpeg_start_decompress(&jpeg);

  bitmap.width = static_cast<int>(jpeg.output_width);
  bitmap.height = static_cast<int>(jpeg.output_height);
  bitmap.painted = Rect::at({}, {bitmap.width, bitmap.height});
  bitmap.pixels.resize(std::size_t{jpeg.output_width} * jpeg.output_height);
  while (jpeg.output_scanline < jpeg.output_height) {
    auto* row = reinterpret_cast<JSAMPROW>(&bitmap.pixels[std::size_t{jpeg.output_scanline} * jpeg.output_width]);
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  // libjpeg fills in for damaged or cut-off data and merely counts a warning, so any warning
  // rejects the picture.
  return jpeg.err->num_warnings == 0;
}

}  // namespace

std::optional<Bitmap> decodeJpeg(std::string_view bytes, double enoughHeight) {
  jpeg_error_mgr errors{};
  // The other fields start at zero, so destroying the decoder also works when creating it failed.
  jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
  Bitmap bitmap{.opaque = true};
  const bool whole = read(jpeg, bytes, enoughHeight, bitmap);
  jpeg_destroy_decompress(&jpeg);
  return whole ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace fennel
