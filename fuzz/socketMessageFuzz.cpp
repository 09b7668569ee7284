// The one-program socket's message as a second launch sends it: the input is written through a real local
// socket to the program listening under its name, which opens what the message names (or a new document
// for an empty message); whatever opened is closed again.

#include <QCoreApplication>
#include <QLocalSocket>

#include "fuzzProgram.h"
#include "platform/Application.h"

namespace {
String listening;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzProgram::start(argc, argv);
  listening = fuzzProgram::root() + "/socket";
  Application::instance()->forwardToRunning(listening, {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(listening));
  if (!socket.waitForConnected(2000)) return 0;
  socket.write(reinterpret_cast<const char*>(data), qint64(size));
  socket.waitForBytesWritten(2000);
  socket.disconnectFromServer();
  // The program reads the message and acts on it from its event loop.
  for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  fuzzProgram::closeAll();
  return 0;
}
