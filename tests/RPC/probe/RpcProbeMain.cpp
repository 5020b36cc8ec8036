// A slave made of the worker's transport and nothing else. Arguments: the
// worker's three, then the streams to move ("recv:N", "send:N"). After the
// handshake the master answers M2S_Void to go on; each stream is announced
// with a request, and a final request is answered with Stop.

#include "RPC/GlueMain.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "RPC/probe/ProbeProtocol.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void expectReply(std::int32_t code)
{
  if (message_code() != code) {
    char text[64];
    std::snprintf(text, sizeof text, "Unexpected message id = %d", message_code());
    throw std::runtime_error(text);
  }
}

void runStream(const std::string& item)
{
  const std::size_t colon = item.find(':');
  if (colon == std::string::npos)
    throw std::runtime_error("probe: bad stream " + item);
  const std::string op = item.substr(0, colon);
  const auto count = std::uint32_t(std::strtoul(item.c_str() + colon + 1, nullptr, 10));

  SimpleMsg<RpcProbe::kRecordSize> request;
  request.set<std::int32_t>(RpcProbe::kOffOp, op == "recv" ? RpcProbe::kOpReceive : RpcProbe::kOpSend);
  request.set<std::uint32_t>(RpcProbe::kOffCount, count);
  send_msg(RpcProbe::kStreamRequest, request);

  std::vector<unsigned char> data(count);
  if (op == "recv") {
    if (!receive_data_block(data.data(), count))
      throw std::runtime_error("probe: nothing received");
    SimpleMsg<RpcProbe::kRecordSize> result;
    result.set<std::uint64_t>(RpcProbe::kOffHash, RpcProbe::hashBytes(data.data(), data.size()));
    send_msg(RpcProbe::kStreamResult, result);
  } else {
    expectReply(M2S_Void);
    for (std::uint32_t i = 0; i < count; ++i)
      data[i] = RpcProbe::patternByte(i);
    send_data_block(data.data(), count);
  }
  expectReply(M2S_Void);
}

} // namespace

int main(int argc, char** argv)
{
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SHARED_FILE RPC_LOG APP_LOG [recv:N|send:N]...\n", argv[0]);
    return 2;
  }
  rpcLogPaths(argv[2], argv[3]);
  allowTestLimits();
  try {
    initBroker(argv[1]);
    if (!connectToMaster())
      throw std::runtime_error("Error connecting to master");
    expectReply(M2S_Void);
    for (int i = 4; i < argc; ++i)
      runStream(argv[i]);
    send_message(RpcProbe::kDone, nullptr, 0);
    expectReply(M2S_Stop);
    disconnectFromMaster();
    doneBroker();
  } catch (...) {
    slave_exception_handler();
  }
  return 0;
}
