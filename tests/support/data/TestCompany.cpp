/*
 * Sets up a company on disk for a test and keeps two connections to it, one remote and one local.
 * The constructor installs the system and the company first, then settles where services run and
 * starts the host if one is asked for, and connects last. The table helpers write through Tables()
 * straight to the files, not through the open connections.
 */
#include "tests/support/data/TestCompany.h"

#include <cstring>

#include "base/settings/Paths.h"
#include "data/access/CFAcessoBase.h"
#include "data/services/Instalador.h"
#include "platform/FileSystem.h"
#include "tests/support/BuildPaths.h"

namespace {

// A failed connection throws, so a TestCompany that finished constructing has both of its
// connections open.
void Open(CCFAcesso& connection, bool local, uint32_t user) {
    if (Failed(connection.Inicializa(TestCompany::Identity(user), local)))
        throw std::runtime_error("cannot connect to the test company");
}

}  // namespace

TestCompany::TestCompany(Host host) {
    InstalaSistema(SourcePath("resources"), BuildPath("bin/PXHOST"));
    InstalaEmpresa(kName);
    // This setting is static, not part of the object, so the destructor has to put it back to
    // false for whatever runs next.
    CCFAcessoServidor::SetDentroDoHost(host == Host::InProcess);
    if (host == Host::Real)
        host_.emplace();
    Reconnect();
}

TestCompany::~TestCompany() {
    CCFAcessoServidor::SetDentroDoHost(false);
}

CCFDadosInicializa TestCompany::Identity(uint32_t user) {
    CCFDadosInicializa identity;
    identity.SetEmpresa(kName);
    identity.SetUsuario(user);
    identity.SetNumeroSessao(kSession);
    return identity;
}

std::string TestCompany::Folder() const {
    return GetPathEmpresa(kName);
}

std::string TestCompany::ReplicaFolder() const {
    return GetPathReplicado() + '/';
}

void TestCompany::SetCustomerCode(uint32_t code) const {
    // The record is read, changed in its reserved bytes and put back whole, so its other fields
    // keep their stored values.
    REG_CF_MESTRE stored = Tables().Get(Catalogo::Mestre, 0);
    std::memcpy(stored.cReservado1, &code, sizeof code);
    Tables().Put(Catalogo::Mestre, 0, stored);
}

uint32_t TestCompany::AddBranchAndUser(std::string_view state) const {
    REG_CF_FILIAL rest{.szRazaoSocial = "Loja de Teste Ltda"};
    GravaCampo(rest.szEstado, state);
    const uint32_t branch = Tables().AddBranch("MTZ", rest);
    Tables().AddUser("CAIXA", {branch});
    return branch;
}

void TestCompany::CopyToReplica() const {
    const std::string from = Folder(), to = ReplicaFolder();
    for (const std::string& name : platform::ListFiles(from, "CF*.DAT"))
        platform::CopyFile(from + name, to + name, platform::IfExists::Replace);
}

void TestCompany::Reconnect() {
    Open(server_, false, kUser);
    Open(replica_, true, kUser);
}

std::unique_ptr<CCFBufferDados> TestCompany::Connect(bool local, uint32_t user) const {
    auto connection = std::make_unique<CCFBufferDados>();
    Open(*connection, local, user);
    return connection;
}
