// A developer's aid that nothing calls: it logs a sample of the promotions' record, to copy into the title data.
#pragma once

namespace vorandel {

void PromoInfoTest();

}  // namespace vorandel
