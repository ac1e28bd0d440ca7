#pragma once

// The few pieces of the wire protocol that the hand-made peers write themselves.

#include <cstdint>
#include <string>
#include <string_view>

// `bytes` of `value`, the most significant first.
void PutBigEndian(std::string& out, uint64_t value, int bytes);

std::string Frame(uint8_t type, uint8_t flags, uint32_t stream, std::string_view payload);

// A header field in the plainest form of the compression: a literal of its own, never indexed.
std::string Field(std::string_view name, std::string_view value);

// False once the peer has closed the socket.
bool WriteAll(int socket, std::string_view bytes);
