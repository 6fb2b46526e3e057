#ifndef ZQ_CONSOLE
#pragma once
// The maker's web endpoint: every address the program sends to it is plain
// HTTP on one host, which is a setting ("MakerEndpointHost", empty by
// default). With no host configured the program contacts nothing.
//
// Contract: any thread; never fails.
#include <QString>

// "http://" + host + path (path begins with "/"); empty when no host is
// configured.
QString MakerEndpointUrl(const QString& path);

// The address of an update request: "https://" + host + path, or "http://"
// when the host is 127.0.0.1 (with or without a port), where nothing leaves
// the machine. Empty when no host is configured.
QString UpdateEndpointUrl(const QString& path);

// Hands the usage request `path` (already percent-encoded) to the
// statistics sender, which sends it only when the user agreed; with no host
// configured nothing is contacted. Returns at once.
void SendMakerUsageRequest(const QString& path);
#endif
