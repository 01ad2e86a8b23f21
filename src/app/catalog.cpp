namespace vorandel {}
