// Joins the online services to the layers beneath them, which can't name them.
#pragma once

namespace vorandel {

// Once for each application: configuration records read the title data, and changed totals reach the backend.
void ConnectOnlineServices();

}  // namespace vorandel
