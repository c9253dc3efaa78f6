// Makes a folder of release files ready to publish: the digest and size of every file that
// its configuration file lists go into the file's [SW] section, and the configuration file
// gets its detached signature beside it.
#pragma once

#include <string>
#include <vector>

// One line per listed file ("filenameN  size  sha256"), for the publisher to read.
// Raises zur::Error with the reason when the configuration file is missing, a listed name is
// not a bare file name or its file is missing, the file address is not an https:// address,
// or the key is not an Ed25519 private key; the folder is then unchanged.
std::vector<std::string> UDF_SignReleaseFolder(const std::string& Folder, const std::string& ConfigName,
                                               const std::string& PrivateKeyPem);
