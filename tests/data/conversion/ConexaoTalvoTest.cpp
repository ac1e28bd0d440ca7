// The tables of the ERP in their first layouts, converted through every step and read back through the ERP-connection
// service.

#include "base/Codigos.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "data/files/CFArqDyn.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/CFGeradorMD5.h"
#include "data/files/MsgArquivos.h"
#include "data/files/records/RegCadastros.h"
#include "data/files/records/RegEmissorECF.h"
#include "data/files/records/RegEmpresa.h"
#include "data/files/records/RegPagamento.h"
#include "data/files/records/RegProduto.h"
#include "data/files/records/RegProdutoTributos.h"
#include "data/files/records/RegTabelaPreco.h"
#include "data/files/records/RegUsuario.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/empresa/CFDadosEmpresa.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "platform/FileSystem.h"
#include "tests/data/conversion/ConversionFixture.h"

namespace {

// One record's bytes, from the offsets of its layout.
class Old {
public:
    // Every byte starts as zero, so a field that a test leaves out reads as 0 or as an empty text.
    // The size is fixed here and the setters do not grow it, so the caller keeps each offset plus
    // its value's width within the record.
    explicit Old(size_t size) : bytes_(size, '\0') {}
    // By reference, so that a fixed field is copied whole rather than as the address it decays to.
    template <class T>
    Old& Set(size_t offset, const T& value) {
        static_assert(!std::is_pointer_v<T>, "a fixed field is copied whole");
        // The type of the argument decides how many bytes are written, which is why callers spell
        // out uint8_t{1}, uint16_t{4} or 501u. A bare 'P' is one byte, but a bare 1 would be an
        // int and would also overwrite the three bytes after a one-byte field.
        std::memcpy(bytes_.data() + offset, &value, sizeof value);
        return *this;
    }
    // No terminator is written: the zeros from the constructor end the text. A text that fills its
    // field therefore ends right where the next field starts, as the 16-character product codes
    // below do.
    Old& Text(size_t offset, std::string_view text) {
        std::ranges::copy(text, bytes_.begin() + static_cast<ptrdiff_t>(offset));  // an empty text may have no data
        return *this;
    }
    // The seal over the record's last 32 bytes, for a layout that had one.
    Old& Seal() {
        // The seal is computed over the bytes as they stand, so this comes last in a chain: a Set
        // or Text after it would leave a seal that no longer matches. It throws because a gtest
        // ASSERT cannot be used in a function that returns a value.
        if (!CCFGeradorMD5::GravaMD5Registro(bytes_.data(), bytes_.size()))
            throw std::runtime_error("no seal");
        return *this;
    }
    // The setters return a reference to the object, so reading this at the end of a chain that
    // began with a temporary has to copy it within the same expression, as the callers do.
    std::string bytes_;
};

// Positions in these tables count from 1, so the content opens with one blank record of the given
// size and records[0] lands at position 1. The size must be that of the records, or every position
// shifts. An empty list still gives a file with its blank record.
void WriteOldRun(const std::string& path, size_t size, const std::vector<Old>& records) {
    std::string content(size, '\0');
    for (const Old& record : records)
        content += record.bytes_;
    WriteTestFile(path, content);
}

// Takes a braced list of records straight from the call, while WriteOldRun serves a vector built
// in a loop. The records are copied out of the list, since the elements of an initializer_list are
// const.
void WriteOld(const std::string& path, size_t size, std::initializer_list<Old> records) {
    WriteOldRun(path, size, records);
}

// The view does not own the bytes: the value must outlive it, so callers copy it into a
// std::string in the same expression. It shows the object as it lies in memory, which suits plain
// records without pointers of their own.
template <class T>
std::string_view Raw(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

using ErpConversion = Conversion;

// The values of one product and its layouts: 240 bytes up to layout 2, 336 (sealed) in layouts 3 and 4, 384 (sealed)
// in layout 5; from layout 6 the current one.
struct Product {
    CURRENCY price;
    uint32_t erp, grade, erpUnit, unit;
    // A position of 0 means that the product has no such record. Members left out of a designated
    // initializer become 0 or empty, so a product names only the lists that it has.
    uint32_t icms, iss, ipi, pis, cofins, composition, fiscal, extra;  // first positions; a count of 1 each
    uint32_t services;                                                 // the code in the list of services
    std::string_view name, ncm, reference, code;
    uint8_t kind, kit;
};

// Returns the single record, without the blank one that opens the file; WriteOldErpTables puts
// that in front. The same values go into each layout, so that after the conversion one set of
// expectations fits every starting layout, except for a field that an old layout lacked.
std::string ProductBytes(const Product& p, int layout) {
    // Each list holds one record or none, so the count follows from the position: the kit's icms
    // of 1 gives 1, its iss of 0 gives 0.
    const auto count = [](uint32_t first) { return first == 0 ? 0u : 1u; };
    const uint8_t decimals = 2, ppt = 'T', iat = 'A';
    if (layout <= 2) {
        Old old(240);
        old.Set(0, p.price).Set(16, p.erp).Set(20, p.grade).Set(32, p.erpUnit).Set(40, p.unit);
        // Each count lies 32 bytes after its position: the composition's position at 64 has its
        // count at 96. The range skips byte 72, which holds the service code set below.
        for (const auto& [at, first] : {std::pair{44, p.icms},
                                        {48, p.iss},
                                        {52, p.ipi},
                                        {56, p.pis},
                                        {60, p.cofins},
                                        {64, p.composition},
                                        {68, p.fiscal}})
            old.Set(at, first).Set(at + 32, count(first));
        // The name is cut to 51 characters, bytes 106 to 156, so that byte 157 stays zero and ends
        // it before the tax classification at 158. The kit's name of 119 characters would
        // otherwise run over everything up to byte 224. The ERP's code has no place here and is
        // not written.
        return old.Set(72, p.services)
            .Text(106, p.name.substr(0, 51))
            .Text(158, p.ncm)
            .Set(176, p.kind)
            .Set(177, decimals)
            .Set(178, ppt)
            .Set(179, iat)
            .Set(180, p.kit)
            .Text(181, p.reference)
            .Set(202, static_cast<uint16_t>(count(p.extra)))
            .Set(204, p.extra)
            .bytes_;
    }
    if (layout <= 5) {
        // Layout 5 moved the unit and the lists four bytes down, and the texts after them.
        const bool five = layout == 5;
        // All offsets below hang on these two bases. In layout 4 the unit is at 40, the positions
        // at 44 to 68 and the counts at 80 to 104; in layout 5 each of them is four bytes lower,
        // with the unit at 36.
        const int lists = five ? 36 : 40, texts = five ? 108 : 112;
        Old old(five ? 384 : 336);
        old.Set(0, p.price).Set(16, p.erp).Set(20, p.grade).Set(32, p.erpUnit).Set(lists, p.unit);
        // The index is the slot after the unit. The composition, slot 6, has its position at 40 +
        // 24 = 64 and its count at 40 + 36 + 24 = 100 in layouts 3 and 4, and at 60 and 96 in
        // layout 5.
        for (const auto& [index, first] : {std::pair{1, p.icms},
                                           {2, p.iss},
                                           {3, p.ipi},
                                           {4, p.pis},
                                           {5, p.cofins},
                                           {6, p.composition},
                                           {7, p.fiscal}})
            old.Set(lists + 4 * index, first).Set(lists + 36 + 4 * index, count(first));
        // The position of the extra data takes slot 8 and the service code slot 9, between the
        // positions and the counts. The 16-bit count of the extra data sits in the last four bytes
        // before the texts: byte 108 up to layout 4, byte 104 in layout 5.
        old.Set(lists + 32, p.extra).Set(lists + 36, p.services).Set(texts - 4, static_cast<uint16_t>(count(p.extra)));
        // The texts do not all move by the same distance, hence their own offsets per layout. The
        // kit's 119 characters just fit: from byte 144 they end at 262, and the zero at 263
        // separates them from the tax classification at 264. In layout 5 they run from 142 to 260.
        old.Text(texts, p.code)
            .Text(five ? 124 : 128, p.reference)
            .Text(five ? 142 : 144, p.name)
            .Text(five ? 262 : 264, p.ncm);
        // The one-byte flags go the other way: they start two bytes later in layout 5 than in
        // layouts 3 and 4, although the fields before them moved down.
        const int flags = five ? 284 : 282;
        return old.Set(flags, p.kind)
            .Set(flags + 1, decimals)
            .Set(flags + 2, ppt)
            .Set(flags + 3, iat)
            .Set(flags + 4, p.kit)
            .Seal()
            .bytes_;
    }
    // From layout 6 the record type itself places the fields, so no offsets are needed. It has no
    // members for the composition, which is why p.composition is missing here and is handled apart
    // below.
    REG_CF_PRODUTO_SERVICO current{.vValorUnitario = p.price,
                                   .ulPonteiroTalvoProdutoServico = p.erp,
                                   .ulPonteiroTalvoGrade1 = p.grade,
                                   .ulPonteiroTalvoUnidadeMedida = p.erpUnit,
                                   .ulPonteiroUnidadeMedida = p.unit,
                                   .ulPonteiroAliquotasICMS = p.icms,
                                   .ulPonteiroAliquotasISS = p.iss,
                                   .ulPonteiroAliquotasIPI = p.ipi,
                                   .ulPonteiroAliquotasPIS = p.pis,
                                   .ulPonteiroAliquotasCOFINS = p.cofins,
                                   .ulPonteiroInfoFiscal = p.fiscal,
                                   .ulPonteiroInfoExtra = p.extra,
                                   .ulCodigoServicoLei116 = p.services,
                                   .ulQtdAliquotasICMS = count(p.icms),
                                   .ulQtdAliquotasISS = count(p.iss),
                                   .ulQtdAliquotasIPI = count(p.ipi),
                                   .ulQtdAliquotasPIS = count(p.pis),
                                   .ulQtdAliquotasCOFINS = count(p.cofins),
                                   .ulQtdInfoFiscal = count(p.fiscal),
                                   .usQtdInfoExtra = static_cast<uint16_t>(count(p.extra)),
                                   .cTipoProdutoServico = p.kind,
                                   .cCasasDecimaisValorUnitario = decimals,
                                   .cIndicadorPPT = ppt,
                                   .cIndicadorIAT = iat,
                                   .cEhKitProduto = p.kit};
    GravaCampo(current.szCodigoProdutoServicoTalvo, p.code);
    GravaCampo(current.szReferenciaPrincipal, p.reference);
    GravaCampo(current.szNomeProdutoServico, p.name);
    GravaCampo(current.szCodigoNCM, p.ncm);
    // Until layout 7 the product kept its composition, in the bytes that its keys took it from.
    if (layout == 6) {
        // In layout 6 the position and the count of the composition lie in bytes that the current
        // record type calls reserved, so they are copied in raw. From layout 7 they stay zero, and
        // the key file written by WriteOldErpTables carries both values instead.
        std::memcpy(current.cReservado1, &p.composition, sizeof p.composition);
        const uint32_t components = count(p.composition);
        std::memcpy(current.cReservado2, &components, sizeof components);
    }
    // This must follow the copies into the reserved bytes, because the seal covers them too.
    CCFGeradorMD5::GravaMD5Registro(&current, sizeof current);
    // The string takes its own copy of the bytes before the local record goes out of scope.
    return std::string(Raw(current));
}

}  // namespace

// Every table in the layout of the family's version `layout` (1 to 8), as the ERP link filled them for a shop of one
// branch: a kit of a product (key 1) with its installation service (key 2), each in its price table (1 for products, 2
// for services), with its unit and taxes; three payment forms (1 cash, 2 cheque, 3 card), two payment conditions (1
// cash, 2 a down payment of 60% and the rest in 30 days), a printer (1, "BE0001") and a brand with its model. A table
// in the current layout is written with its record as it is today.
void WriteOldErpTables(TestCompany& company, uint32_t branch, int layout) {
    const std::string folder = company.Folder();
    StoredTables tables = company.Tables();
    // Starts from the user that the fixture's shop already has, so its keys and its branches stay
    // valid and only the password, the name and the supervisor flag change. The shop must have
    // user 1 and the given branch before this function is called.
    REG_CF_USUARIO user = tables.Get(Catalogo::Usuario, 1);
    GravaSenha(&user, "4321");
    GravaCampo(user.szNome, "Ana Souza");
    user.cUsuarioSupervisor = 1;
    // The old form takes its values from the same changed record, so both branches describe one
    // user. The password goes in as GravaSenha left it in the record, not as plain text.
    if (layout <= 3)
        WriteOld(folder + "CFUSUARI.DAT", 128,
                 {Old(128)
                      .Set(0, user.ulPonteiroTalvoUsuario)
                      .Set(4, user.ulPonteiroFiliais)
                      .Set(8, user.usQuantidadeFiliais)
                      .Text(10, VeCampo(user.szApelido))
                      .Text(28, VeCampo(user.szNome))
                      .Set(68, user.szSenha)
                      .Set(87, user.cUsuarioSupervisor)});
    else
        tables.Put(Catalogo::Usuario, 1, user);

    REG_CF_FILIAL shop = tables.Get(Catalogo::Filial, branch);
    // Some tables hold the ERP's key of the branch in 16 bits and others in 32. This is the narrow
    // form; where a record wants four bytes, the calls below widen it with uint32_t{erpBranch},
    // since Set takes the width from the type.
    const auto erpBranch = static_cast<uint16_t>(shop.ulPonteiroTalvoFilial);
    // Up to layout 6 the branch had no trade name, and its texts from the tax number on lay 80 bytes lower.
    const std::pair<int, std::string_view> branchTexts[] = {
        {308, "12345678000195"},
        {328, "251234567"},
        {368, "Rua das Flores"},
        {428, "100"},
        {434, "Centro"},
        {514, "Florianópolis"},
        {556, "SC"},
        {560, "88010000"},
        {570, "48"},
        {576, "32221234"},
        {596, "Dono"},
        {656, "loja@example.com"},
        {716, "5102"},
        {724, "5102"},
        {732, "5405"},
        {740, "5933"},
    };
    // The offsets in branchTexts are those of the current record, and the old form subtracts 80
    // from each: the state "SC" goes from 556 to 476. The texts written directly, the short code
    // and the company name, lie before the shifted part.
    if (layout <= 6) {
        // The branch has to sit at its own position, so the records before it are written too,
        // left blank. With the blank record in front the file has branch + 1 records, and
        // branches[branch - 1] is the one at position `branch`.
        std::vector<Old> branches(branch, Old(752));
        Old& record = branches[branch - 1];
        record.Set(0, shop.ulPonteiroTalvoFilial).Text(32, "MTZ").Text(38, "Loja de Teste Ltda");
        for (const auto& [at, text] : branchTexts)
            record.Text(at - 80, text);
        record.Set(668, uint8_t{'J'});
        std::string file(752, '\0');
        for (const Old& each : branches)
            file += each.bytes_;
        WriteTestFile(folder + "CFFILIAL.DAT", file);
    } else {
        // The same table of offsets fills the current record in place, without the shift of 80,
        // and the other fields of the fixture's branch stay as they were.
        auto* bytes = reinterpret_cast<char*>(&shop);
        for (const auto& [at, text] : branchTexts)
            std::memcpy(bytes + at, text.data(), text.size());
        shop.cTipoPessoa = 'J';
        tables.Put(Catalogo::Filial, branch, shop);
    }
    REG_CF_EMPRESA empresa{.usVersaoTalvo = 9};
    GravaCampo(empresa.szRazaoSocial, "Loja de Teste Ltda");
    // The company record carries a seal from layout 6 on, and below that it is written without
    // one. The file has no blank record in front, unlike the tables.
    if (layout >= 6)
        CCFGeradorMD5::GravaMD5Registro(&empresa, sizeof empresa);
    WriteTestFile(folder + "CFEMPRES.DAT", std::string(Raw(empresa)));

    // A brand whose code came in its record, a record of neither, and a model of the brand.
    CCFArqDyn texts;
    // Grava leaves in its first argument the position of the text it wrote, and the brand records
    // below store these positions. Zero stands for no text, so in layout 1 both code positions
    // stay 0 and the codes go into the records themselves.
    int64_t brand = 0, model = 0, brandCode = 0, modelCode = 0;
    ASSERT_OK(texts.AbrirCriando(folder + "CFMARTXT.DAT", ModoArquivo::Gravacao));
    if (layout >= 2) {
        ASSERT_OK(texts.Grava(brandCode, "MB"));
    }
    ASSERT_OK(texts.Grava(brand, "Marca Boa"));
    if (layout >= 2) {
        ASSERT_OK(texts.Grava(modelCode, "MB100"));
    }
    ASSERT_OK(texts.Grava(model, "Modelo 100"));
    ASSERT_OK(texts.Fechar());
    // Both layouts have records of 40 bytes, so the length of the file cannot tell them apart.
    // Layout 1 has the description's position at 0, the ERP's key at 8, the kind at 12 and the
    // code as text at 14. From layout 2 the code's position is at 0, the description's at 8, the
    // key at 16 and the kind at 20.
    if (layout == 1)
        WriteOld(folder + "CFMARMOD.DAT", 40,
                 {Old(40).Set(0, brand).Set(8, 501u).Set(12, uint8_t{1}).Text(14, "MB"),
                  Old(40).Set(8, 502u).Set(12, uint8_t{2}),
                  Old(40).Set(0, model).Set(8, 503u).Set(12, uint8_t{2}).Text(14, "MB100")});
    else
        WriteOld(folder + "CFMARMOD.DAT", 40,
                 {Old(40).Set(0, brandCode).Set(8, brand).Set(16, 501u).Set(20, uint8_t{1}),
                  Old(40).Set(16, 502u).Set(20, uint8_t{2}),
                  Old(40).Set(0, modelCode).Set(8, model).Set(16, 503u).Set(20, uint8_t{2})});

    // The kit and its service.
    const std::string name(119, 'N');
    // The small numbers are positions in the tables filled further down, so they depend on the
    // order of the Add calls there. PIS and COFINS share one table: the kit uses its records 1 and
    // 2, the service 3 and 4. The name is a view of the string above, which must outlive the kit.
    const Product kit{.price = 40.0_cy,
                      .erp = 301,
                      .grade = 201,
                      .erpUnit = 401,
                      .unit = 1,
                      .icms = 1,
                      .ipi = 1,
                      .pis = 1,
                      .cofins = 2,
                      .composition = 1,
                      .fiscal = 1,
                      .extra = 1,
                      .name = name,
                      .ncm = "22030000",
                      .reference = "KIT-CERV",
                      .code = "301",
                      .kind = 'P',
                      .kit = 1};
    // No grade, ICMS, IPI, composition or extra data is named, so those positions and their counts
    // are written as 0. The service thus covers the case of an absent list in each layout, while
    // the kit covers the present one.
    const Product service{.price = 25.0_cy,
                          .erp = 302,
                          .erpUnit = 402,
                          .unit = 2,
                          .iss = 1,
                          .pis = 3,
                          .cofins = 4,
                          .fiscal = 2,
                          .services = 701,
                          .name = "Instalação",
                          .code = "302",
                          .kind = 'S'};
    // The blank record must be as long as the records that ProductBytes returns for this layout,
    // or the kit would not be found at position 1. At layout 2 the file has 3 × 240 = 720 bytes.
    WriteTestFile(folder + "CFPROSRV.DAT", std::string(layout <= 2   ? 240
                                                       : layout <= 4 ? 336
                                                                     : 384,
                                                       '\0') +
                                               ProductBytes(kit, layout) + ProductBytes(service, layout));
    // The short key has the grade item at 8 and the kind at 14. The long one puts the
    // composition's position and count at 8 and 12 and moves the other two to 16 and 22. Up to
    // layout 6 the kit's composition is therefore known from its product record alone.
    if (layout <= 6)
        WriteOld(folder + "CFPSCHAV.DAT", 16,
                 {Old(16).Set(0, 1u).Set(4, 301u).Set(8, uint16_t{11}).Set(14, uint8_t{'P'}),
                  Old(16).Set(0, 2u).Set(4, 302u).Set(14, uint8_t{'S'})});
    else
        WriteOld(folder + "CFPSCHAV.DAT", 40,
                 {Old(40).Set(0, 1u).Set(4, 301u).Set(8, 1u).Set(12, 1u).Set(16, uint16_t{11}).Set(22, uint8_t{'P'}),
                  Old(40).Set(0, 2u).Set(4, 302u).Set(22, uint8_t{'S'})});
    // The code had 16 characters and its kind at byte 20 until layout 5.
    const int codeKind = layout <= 4 ? 20 : 22;
    // The first code is exactly 16 characters long and fills bytes 4 to 19. Up to layout 4 its
    // kind follows at byte 20 with no zero between them, so a conversion that read the code up to
    // a terminator would take the kind as part of it.
    WriteOld(folder + "CFPSCODI.DAT", 24,
             {Old(24).Set(0, 1u).Text(4, "7891234567890123").Set(codeKind, uint8_t{4}),
              Old(24).Set(0, 2u).Text(4, "INST").Set(codeKind, uint8_t{1})});
    // The change is not one even shift: the branch and its ERP key move by 16 bytes, from 0 and 4
    // to 16 and 20, but the 16-bit value moves by 20, from 12 to 32. Record 1 belongs to the kit
    // and record 2 to the service, as their `fiscal` positions say.
    if (layout <= 5)
        WriteOld(folder + "CFPSINFI.DAT", 40,
                 {Old(40).Set(0, branch).Set(4, uint32_t{erpBranch}).Set(12, uint16_t{4}),
                  Old(40).Set(0, branch).Set(4, uint32_t{erpBranch}).Set(12, uint16_t{9})});
    else
        WriteOld(folder + "CFPSINFI.DAT", 56,
                 {Old(56).Set(16, branch).Set(20, uint32_t{erpBranch}).Set(32, uint16_t{4}),
                  Old(56).Set(16, branch).Set(20, uint32_t{erpBranch}).Set(32, uint16_t{9})});

    // Layout 3 moved the printer's fields after its till number four bytes up, and sealed it.
    const int printer = layout <= 2 ? 0 : 4;
    // Fields up to byte 32 keep their place in both layouts. From the till number on they move:
    // the number itself from 36 to 40 and the serial number from 101 to 105.
    Old ecf(layout <= 2 ? 240 : 248);
    ecf.Set(0, 601u)
        .Set(4, uint32_t{erpBranch})
        .Set(8, branch)
        .Set(12, 1u)  // its rates
        .Set(16, 2u)
        .Set(28, 20230301u)
        .Set(32, 100000u)
        .Set(36 + printer, uint16_t{3})
        .Text(39 + printer, "ECF03")
        .Text(49 + printer, "Marca Fiscal")
        .Text(79 + printer, "MF 4000")
        .Text(101 + printer, "BE0001")
        .Text(171 + printer, "01.00")
        .Text(183 + printer, "ECF-IF");
    if (layout >= 3)
        ecf.Seal();
    WriteOld(folder + "CFECFCAB.DAT", ecf.bytes_.size(), {ecf});

    // Layout 3 moved a form's fields after its key eight bytes up, and sealed it.
    const int form = layout <= 2 ? 0 : 8;
    // The ERP's key stays at byte 0 and everything after it takes the shift, so the description
    // goes from 16 to 24. Only the card form fills the text at 68 and the two flags around the
    // kind, and these stay zero for cash and cheque.
    const auto paymentForm = [&](uint32_t erp, std::string_view code, std::string_view description, uint8_t kind) {
        Old old(layout <= 2 ? 128 : 144);
        old.Set(0, erp).Text(4 + form, code).Text(16 + form, description).Set(85 + form, kind);
        if (kind == TipoPagamento::TEF)
            old.Text(68 + form, "CARTAO").Set(84 + form, uint8_t{1}).Set(86 + form, uint8_t{1});
        if (layout >= 3)
            old.Seal();
        return old;
    };
    // The order gives the positions: cash is 1, cheque 2 and card 3.
    WriteOld(folder + "CFFRMPGT.DAT", layout <= 2 ? 128 : 144,
             {paymentForm(801, "DIN", "Dinheiro", TipoPagamento::Dinheiro),
              paymentForm(802, "CHQ", "Cheque", TipoPagamento::Cheque),
              paymentForm(803, "CRT", "Cartão", TipoPagamento::TEF)});
    // The mirror of the tape moved from byte 237 to byte 179 in layout 3.
    WriteOld(folder + "CFUSUPRM.DAT", 256,
             {Old(256).Set(0, 1u).Set(4, uint8_t{1}).Set(layout <= 2 ? 237 : 179, uint8_t{1})});
    // Layout 8 put the suggested discount first.
    const int client = layout <= 7 ? 0 : 8;
    // The discount would take the first eight bytes from layout 8 on. They are left at zero, so a
    // customer reads back with a discount of 0 whether or not its layout had the field.
    Old customer(layout <= 7 ? 520 : 528);
    customer.Set(client, 801u)
        .Text(48 + client, "98765432100")
        .Text(68 + client, "C1")
        .Text(80 + client, "Cliente Um")
        .Set(462 + client, uint8_t{'F'});
    if (layout >= 8)
        customer.Seal();
    WriteOld(folder + "CFCLIENT.DAT", customer.bytes_.size(), {customer});

    // The control of the branch's stock, last brought up to date by the Z reduction of COO 1004 of printer 1, whose
    // file holds a balance of another branch too until layout 3.
    WriteOld(folder + "CFCTRES.DAT", 24,
             {Old(24).Set(0, branch).Set(4, 1u).Set(8, 1004u).Set(12, 20240105u).Set(16, 180000u).Set(20, erpBranch)});
    std::vector<Old> balances;
    // The other branch comes first on purpose: its balance takes position 1 and the one to be kept
    // position 2. A conversion that dropped the wrong record, or left a gap, would then show.
    for (const uint32_t of : {branch + 1, branch}) {
        if (layout > 2 && of != branch)
            continue;
        const uint16_t erp = of == branch ? erpBranch : uint16_t{9};
        // The 12.5 stays at byte 8, while the branch, the product key and the ERP's branch move
        // eight bytes down in layout 8. Both forms are sealed. The chain yields a reference to the
        // temporary, and std::move lets the vector take its bytes without a copy.
        if (layout <= 7)
            balances.push_back(std::move(Old(104).Set(8, 12.5_cy).Set(32, of).Set(36, 1u).Set(40, erp).Seal()));
        else
            balances.push_back(std::move(Old(112).Set(8, 12.5_cy).Set(40, of).Set(44, 1u).Set(48, erp).Seal()));
    }
    WriteOldRun(folder + "CFSLDES0001.DAT", layout <= 7 ? 104 : 112, balances);

    // The printer record names this run with its bytes 12 and 16: it begins at position 1 and has
    // two rates.
    tables.AddRun(Catalogo::EmissoraECFAliquota,
                  {{.vAliquota = 17.0_cy, .szCodigoAliquota = "T1700"},
                   {.vAliquota = 5.0_cy, .szCodigoAliquota = "S0500", .cTipoAliquota = 1}});
    // From here on the tables are added through their current record types, whatever the layout.
    // The order matters, because products, price tables and conditions refer to these records by
    // position: "UN" must become unit 1 for the kit and "SV" unit 2 for the service.
    tables.Add(
        Catalogo::UnidadeMedida,
        {.ulPonteiroTalvoUnidadeMedida = 401, .szCodigo = "UN", .szDescricao = "Unidade", .cTipoProdutoServico = 'P'});
    tables.Add(
        Catalogo::UnidadeMedida,
        {.ulPonteiroTalvoUnidadeMedida = 402, .szCodigo = "SV", .szDescricao = "Serviço", .cTipoProdutoServico = 'S'});
    tables.Add(Catalogo::ProdutoServicoICMS, {.vAliquotaICMS = 17.0_cy,
                                              .ulPonteiroTalvoFilial = erpBranch,
                                              .ulPonteiroFilial = branch,
                                              .szSiglaUF = "SC",
                                              .szCodigoSituacaoTributaria = "000",
                                              .cSituacaoTributaria = 'T'});
    tables.Add(Catalogo::ProdutoServicoISS, {.vAliquotaISS = 5.0_cy, .ulPonteiroTalvoMunicipio = 4205407});
    tables.Add(Catalogo::ProdutoServicoIPI, {.ulPonteiroTalvoFilial = erpBranch,
                                             .ulPonteiroFilial = branch,
                                             .cTipoIPI = 1,
                                             .cCodigoTributacaoSaidaIPI = "53"});
    // Four records in the order that the products expect: 0.65 and 3.0 are the kit's PIS and
    // COFINS, positions 1 and 2, and the same pair again is the service's, positions 3 and 4.
    for (const CURRENCY rate : {0.65_cy, 3.0_cy, 0.65_cy, 3.0_cy})
        tables.Add(Catalogo::ProdutoServicoPisCofins, {.vFatorIncidencia = 1.0_cy,
                                                       .vAliquota = rate,
                                                       .ulPonteiroTalvoFilial = erpBranch,
                                                       .ulPonteiroFilial = branch,
                                                       .usCST = 1});
    // The kit's one component is the service: key 2, with the ERP's key 302. This is the record at
    // position 1 that the kit's composition names.
    tables.Add(Catalogo::ProdutoServicoComposicao, {.vQuantidade = 1.0_cy,
                                                    .ulPonteiroTalvoFilial = erpBranch,
                                                    .ulPonteiroTalvoProdutoComposicao = 302,
                                                    .ulPonteiroFilial = branch,
                                                    .ulPonteiroProdutoServicoChave = 2,
                                                    .cTipoProdutoServico = 'S'});
    tables.Add(Catalogo::ProdutoServicoInfoExtra, {.ulPonteiroFilial = branch, .ulPonteiroTalvoFilial = erpBranch});
    // The grade 201 of the kit has one item, at position 1 of the table of items. That item's ERP
    // key, 11, is the one that the kit's key record and its price line carry.
    tables.Add(Catalogo::ProdutoGrade, {.ulPonteiroItens = 1, .usPonteiroTalvoGrade = 201, .usQuantidadeItens = 1});
    tables.Add(Catalogo::ProdutoGradeItem,
               {.usPonteiroTalvoItemGrade = 11, .szCodigoItemGrade = "350", .szDescricaoItemGrade = "Lata 350 ml"});
    tables.Add(Catalogo::TabelaPreco, {.ulPonteiroTalvoTabelaPreco = 901,
                                       .ulPonteiroItens = 1,
                                       .ulQuantidadeItens = 1,
                                       .szCodigoTabelaPreco = "VAREJO",
                                       .szNomeTabelaPreco = "Varejo",
                                       .cTipoProdutoServico = 'P'});
    tables.Add(Catalogo::TabelaPreco, {.ulPonteiroTalvoTabelaPreco = 902,
                                       .ulPonteiroItens = 2,
                                       .ulQuantidadeItens = 1,
                                       .szCodigoTabelaPreco = "SERV",
                                       .szNomeTabelaPreco = "Serviços",
                                       .cTipoProdutoServico = 'S'});
    tables.Add(Catalogo::TabelaPrecoItem, {.vPrecoVenda = 40.0_cy,
                                           .ulPonteiroProdutoServicoChave = 1,
                                           .ulPonteiroTalvoProdutoServico = 301,
                                           .ulPonteiroTalvoItemGrade1 = 11,
                                           .cTipoProdutoServico = 'P'});
    tables.Add(Catalogo::TabelaPrecoItem, {.vPrecoVenda = 25.0_cy,
                                           .ulPonteiroProdutoServicoChave = 2,
                                           .ulPonteiroTalvoProdutoServico = 302,
                                           .cTipoProdutoServico = 'S'});
    tables.Add(Catalogo::CondicaoPagto, {.ulPonteiroTalvoCondicaoPagto = 1001,
                                         .ulPonteiroParcelas = 1,
                                         .ulNumeroParcelas = 1,
                                         .szCodigo = "AV",
                                         .szNome = "À vista",
                                         .cTipoVistaPrazo = 1,
                                         .cTipoAmortizacao = 1});
    tables.Add(Catalogo::CondicaoPagto, {.ulPonteiroTalvoCondicaoPagto = 1002,
                                         .ulPonteiroParcelas = 2,
                                         .ulNumeroParcelas = 2,
                                         .szCodigo = "E30",
                                         .szNome = "Entrada e 30 dias",
                                         .cTipoVistaPrazo = 2,
                                         .cTipoAmortizacao = 1,
                                         .cPossuiEntrada = 1});
    // The conditions share this list: the first owns record 1, all of the amount at once, and the
    // second owns records 2 and 3, 60% now and 40% after 30 days. Each condition's shares add up
    // to 100.
    for (const auto& [share, days] : {std::pair{100.0_cy, 0u}, {60.0_cy, 0u}, {40.0_cy, 30u}})
        tables.Add(Catalogo::CondicaoParcelas, {.vPercentualParcela = share, .ulQtdDias = days});
    // The stored version tells the conversion which step to begin with, so it has to match the
    // layout that the files above were written in. Only this family's number changes.
    SetStoredVersions(company,
                      [&](REG_CF_VERSAO& version) { version.usVersaoConexaoTalvo = static_cast<uint16_t>(layout); });
}

namespace {

class ErpConversionFrom : public Conversion, public testing::WithParamInterface<int> {};

// The end of testing::Range is excluded, so this runs layouts 1 to 8, each a starting point with
// at least one step left to version 9.
INSTANTIATE_TEST_SUITE_P(, ErpConversionFrom, testing::Range(1, 9),
                         [](const auto& info) { return "Layout" + std::to_string(info.param); });

// The same expectations hold for every starting layout, since WriteOldErpTables writes the same
// shop each time. Most values are read through the services; the tables are read directly where
// the stored field itself is the point, such as the composition that moved from the product to its
// key.
TEST_P(ErpConversionFrom, EveryStepBringsTheTablesToTheCurrentLayout) {
    WriteOldErpTables(company, branch, GetParam());
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 9);
    CCFBufferDados& road = company.Server();

    CCFDadosEmpresa empresa;
    ASSERT_OK(road.LeEmpresa(&empresa));
    EXPECT_EQ(empresa.GetRazaoSocial(), "Loja de Teste Ltda");
    CCFDadosFilial filial;
    ASSERT_OK(road.LeFilial(branch, &filial));
    EXPECT_EQ(filial.GetRazaoSocial(), "Loja de Teste Ltda");
    EXPECT_EQ(filial.GetCnpjCpf(), "12345678000195");
    EXPECT_EQ(filial.GetEstado(), "SC");
    EXPECT_EQ(filial.GetTitular(), "Dono");
    // Up to layout 6 the branch had no field for this name, and for the later ones
    // WriteOldErpTables writes none, so it is empty in each run.
    EXPECT_EQ(filial.GetNomeFantasia(), "");
    CCFDadosUsuario usuario;
    ASSERT_OK(road.LeUsuario(1, &usuario));
    EXPECT_EQ(usuario.GetNome(), "Ana Souza");

    CCFDadosProdutoServico produto;
    ASSERT_OK(road.LeProdutoServico(1, &produto, 0));
    EXPECT_EQ(produto.GetDados().vValorUnitario, 40.0_cy);
    EXPECT_EQ(LeCampo(produto.GetDados().szCodigoNCM), "22030000");
    // The first two layouts had no field for the ERP's code of a product.
    EXPECT_EQ(LeCampo(company.Tables().Get(Catalogo::ProdutoServico, 1).szCodigoProdutoServicoTalvo),
              GetParam() <= 2 ? "" : "301");
    // For starts up to layout 6 the composition was in the product record, so these two values
    // show that the conversion carried it over to the key.
    const REG_CF_PRODUTO_SERVICO_CHAVE key = company.Tables().Get(Catalogo::ProdutoServicoChave, 1);
    EXPECT_EQ(key.ulPonteiroComposicao, 1u);
    EXPECT_EQ(key.ulQtdComposicao, 1u);
    EXPECT_EQ(key.cTipoProdutoServico, 'P');
    const REG_CF_PRODUTO_SERVICO_CODIGO code = company.Tables().Get(Catalogo::ProdutoServicoCodigo, 1);
    // All 16 characters must come back without the kind that followed them directly in the first
    // four layouts; the kind is checked on its own.
    EXPECT_EQ(LeCampo(code.szCodigo), "7891234567890123");
    EXPECT_EQ(code.ucTipoCodigo, 4);

    CCFDadosEmissorECF emissor;
    ASSERT_OK(road.LeEmissorECF(1, &emissor, 0));
    EXPECT_EQ(emissor.GetNumeroSerial(), "BE0001");
    EXPECT_EQ(emissor.GetNroCaixa(), 3);
    CCFDadosFormaPagto forma;
    ASSERT_OK(road.LeFormaPagto(1, &forma));
    EXPECT_EQ(forma.GetDescricao(), "Dinheiro");
    CCFDadosCliente cliente;
    ASSERT_OK(road.LeCliente(1, &cliente));
    EXPECT_EQ(cliente.GetNome(), "Cliente Um");
    EXPECT_EQ(cliente.GetDescontoSugerido(), 0);
    EXPECT_EQ(cliente.GetTipoPessoa(), 'F');
    // The flag was written at byte 237 or 179, depending on the layout. Reading it by name shows
    // that it reached its present place from both.
    const REG_CF_USUARIO_PERMISSAO permission = company.Tables().Get(Catalogo::UsuarioPermissao, 1);
    EXPECT_EQ(permission.cPermissao_ArqEletronicoEspelhoMFD, 1);

    CCFDadosMarcaModelo marca;
    ASSERT_OK(road.LeMarcaModelo(1, &marca));
    // In layout 1 this code was inside the record and in the later ones in the text file, yet it
    // must read the same. Record 2, below, has neither text and must read as empty instead of
    // failing.
    EXPECT_EQ(marca.GetCodigo(), "MB");
    EXPECT_EQ(marca.GetDescricao(), "Marca Boa");
    ASSERT_OK(road.LeMarcaModelo(2, &marca));
    EXPECT_EQ(marca.GetDescricao(), "");

    // Only the balance of the control's own branch stayed, now at the first position.
    CCFArray<CCFDadosSaldoEstoque> balances;
    ASSERT_OK(road.BuscaSaldoEstoque({.ulPonteiroFilial = branch, .ulPonteiroProdutoServicoChave = 1}, &balances));
    ASSERT_EQ(balances.GetSize(), 1);
    EXPECT_EQ(balances[0].GetQuantidadeAtual(), 12.5_cy);
    // The old records held just the 12.5 at byte 8, so the available quantity can only have been
    // filled from the current one.
    EXPECT_EQ(balances[0].GetQuantidadeDisponivel(), 12.5_cy);
    EXPECT_EQ(company.Tables().Count(Catalogo::CtrlEstoque), 1u);
}

// Brands whose text file is gone are still of the first layout: they are converted, not taken for the second one.
TEST_F(ErpConversion, BrandsWithoutTheirTextFileAreConvertedFromTheirOldLayout) {
    // The full shop is written first so that every other table is valid, and then the brands are
    // replaced. In the new records bytes 0 to 7 are zero: no brand names a description, so nothing
    // in them needs the removed file.
    WriteOldErpTables(company, branch, 1);
    platform::RemoveFile(folder + "CFMARTXT.DAT");
    WriteOld(folder + "CFMARMOD.DAT", 40,
             {Old(40).Set(8, 501u).Set(12, uint8_t{1}).Text(14, "MB"), Old(40).Set(8, 502u).Set(12, uint8_t{2})});
    ASSERT_OK(Convert());
    const REG_CF_MARCA_MODELO brand = company.Tables().Get(Catalogo::MarcaModelo, 1);
    // Here a wrong guess of the layout would show. Read as layout 2, the key would come from byte
    // 16, which is zero, instead of from byte 8, which holds 501, and the kind from byte 20
    // instead of 12.
    EXPECT_EQ(brand.ulPonteiroTalvoMarcaModelo, 501u);
    EXPECT_EQ(brand.ucTipo, 1);
    EXPECT_EQ(brand.ucExcluido, 0);
    EXPECT_EQ(brand.llPonteiroDescricao, 0);
    CCFDadosMarcaModelo marca;
    ASSERT_OK(company.Server().LeMarcaModelo(1, &marca));
    // From layout 2 a brand's code is a text in CFMARTXT.DAT, so reading "MB" back shows that the
    // conversion wrote that file anew with the code from the record.
    EXPECT_EQ(marca.GetCodigo(), "MB");
    EXPECT_EQ(company.Tables().Get(Catalogo::MarcaModelo, 2).ulPonteiroTalvoMarcaModelo, 502u);
}

// Unlike in the test before, the brand names position 4 for its description. That text cannot be
// found, and converting without it would lose it silently, so the run has to fail and leave the
// stored version at 1.
TEST_F(ErpConversion, ABrandThatNamesADescriptionWithoutItsTextFileStopsTheRun) {
    WriteOldErpTables(company, branch, 1);
    platform::RemoveFile(folder + "CFMARTXT.DAT");
    WriteOld(folder + "CFMARMOD.DAT", 40, {Old(40).Set(0, int64_t{4}).Set(8, 501u)});
    EXPECT_EQ(Convert(), MakeResult(0x80043E8C));
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 1);
}

TEST_F(ErpConversion, ABrandWhoseDescriptionPointsPastItsTextsStopsTheRun) {
    WriteOldErpTables(company, branch);
    // Here the text file exists, but it holds four short texts at most, so 4096 lies beyond its
    // end. The result must be the same as for a file that is gone.
    WriteOld(folder + "CFMARMOD.DAT", 40, {Old(40).Set(0, int64_t{4096}).Set(8, 501u)});
    EXPECT_EQ(Convert(), MakeResult(0x80043E8C));
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 1);
}

}  // namespace

namespace {

TEST_F(ErpConversion, FromLayoutEightTheStockGainsItsAvailableAndReservedQuantities) {
    const REG_CF_FILIAL shop = company.Tables().Get(Catalogo::Filial, branch);
    const auto erpBranch = static_cast<uint16_t>(shop.ulPonteiroTalvoFilial);
    // The printer, the COO and the hour differ from those in WriteOldErpTables, so the checks
    // below cannot pass on values left over from another record.
    WriteOld(folder + "CFCTRES.DAT", 24,
             {Old(24).Set(0, branch).Set(4, 2u).Set(8, 1520u).Set(12, 20240105u).Set(16, 93000u).Set(20, erpBranch)});
    WriteOld(folder + "CFSLDES0001.DAT", 112,
             {Old(112)
                  .Set(0, 20.0_cy)
                  .Set(8, 12.5_cy)
                  .Set(16, 7.5_cy)
                  .Set(24, 1.0_cy)
                  .Set(32, 3.25_cy)
                  .Set(40, branch)
                  .Set(44, 1u)
                  .Set(48, erpBranch)});
    // Only the control and the balances were rewritten in their old form; the step from 8 to 9 has
    // to work on these alone, beside the fixture's other tables.
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoConexaoTalvo = 8; });
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 9);

    CCFArray<CCFDadosSaldoEstoque> balances;
    ASSERT_OK(company.Server().BuscaSaldoEstoque({.ulPonteiroFilial = branch, .ulPonteiroProdutoServicoChave = 1},
                                                 &balances));
    ASSERT_EQ(balances.GetSize(), 1);
    // The five quantities written above all differ, so a mix-up of offsets shows: 12.5 came from
    // byte 8, 7.5 from 16 and 3.25 from 32. The 1.0 at byte 24 must not turn up as the pre-reduced
    // quantity, which starts at 0.
    const auto& balance = balances[0].GetDados();
    EXPECT_EQ(balance.vQuantidadeAtual, 12.5_cy);
    EXPECT_EQ(balance.vQuantidadeDisponivel, 12.5_cy);
    EXPECT_EQ(balance.vQuantidadeBaixada, 7.5_cy);
    EXPECT_EQ(balance.vQuantidadePreBaixadaTalvo, 0);
    EXPECT_EQ(balance.vCustoMedio, 3.25_cy);
    const REG_CF_CTRL_ESTOQUE control = company.Tables().Get(Catalogo::CtrlEstoque, 1);
    EXPECT_EQ(control.ulPonteiroECFAtualizacao, 2u);
    EXPECT_EQ(control.ulNumeroCOOAtualizacao, 1520u);
    EXPECT_EQ(control.ulHoraAtualizacao, 93000u);
    EXPECT_EQ(control.usPonteiroTalvoFilial, erpBranch);
    // The old control has one date, at byte 12, and it is not taken for the date of the Z
    // reduction: that field is new and starts empty.
    EXPECT_EQ(control.ulDataReducaoZ, 0u);
}

}  // namespace

namespace {

TEST_F(ErpConversion, FromLayoutFourAProductKeepsItsLongNameAndItsCodeItsSixteenCharacters) {
    // The name has the greatest length that leaves a zero before the next field: it fills bytes
    // 144 to 262 and the tax classification starts at 264. In the record below, 64 and 100 are the
    // position and the count of the composition, 10 and 3, as in ProductBytes for layout 4.
    const std::string name(119, 'N');
    // Layout 4 products, with their compositions where layout 6 still has them.
    WriteOld(folder + "CFPROSRV.DAT", 336,
             {Old(336)
                  .Set(0, 5.0_cy)
                  .Set(16, 301u)
                  .Set(64, 10u)
                  .Set(100, 3u)
                  .Text(144, name)
                  .Text(264, "22030000")
                  .Set(282, uint8_t{'P'})
                  .Seal()});
    // Sixteen different letters up to byte 19, with the kind right behind them at 20: a letter
    // lost or shifted by the conversion would show, which a repeated one would not.
    WriteOld(folder + "CFPSCODI.DAT", 24, {Old(24).Set(0, 1u).Text(4, "ABCDEFGHIJKLMNOP").Set(20, uint8_t{4})});
    // The empty list leaves the blank record alone. The file is still replaced, because the
    // fixture's own is in the current layout, which the steps from version 4 on would misread as
    // records of 40 bytes.
    WriteOld(folder + "CFPSINFI.DAT", 40, {});
    // Two keys of the same product 1, which differ only in their grade item, 1 and 2. The product
    // names its composition once, so the conversion has to give it to both.
    WriteOld(folder + "CFPSCHAV.DAT", 16,
             {Old(16).Set(0, 1u).Set(8, uint16_t{1}), Old(16).Set(0, 1u).Set(8, uint16_t{2})});
    // Every branch up to the tested one gets a name and a state here. Byte 476 is the state's
    // current offset of 556 less the 80 bytes of the trade name that layout 6 and earlier lacked.
    std::string branches(752, '\0');
    for (uint32_t i = 1; i <= branch; ++i)
        branches += Old(752).Text(38, "Loja").Text(476, "SC").bytes_;
    WriteTestFile(folder + "CFFILIAL.DAT", branches);
    // The company's record is the whole file, with no blank one in front, and it has no seal,
    // since it gains one only from layout 6.
    WriteTestFile(folder + "CFEMPRES.DAT", Old(512).Text(14, "Loja de Teste Ltda").bytes_);
    // Customers and stock control are cut down to blank records of their old sizes, so the steps
    // that rewrite them find the length they expect and nothing to convert.
    WriteOld(folder + "CFCLIENT.DAT", 520, {});
    WriteOld(folder + "CFCTRES.DAT", 24, {});
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoConexaoTalvo = 4; });
    ASSERT_OK(Convert());

    const REG_CF_PRODUTO_SERVICO product = company.Tables().Get(Catalogo::ProdutoServico, 1);
    EXPECT_EQ(LeCampo(product.szNomeProdutoServico), name);
    EXPECT_EQ(LeCampo(product.szCodigoNCM), "22030000");
    EXPECT_EQ(product.cTipoProdutoServico, 'P');
    // The record was enlarged and its fields moved after layout 4, so its old seal cannot fit any
    // more; this shows that the conversion sealed it again.
    EXPECT_TRUE(TemSeloValido(product));
    const REG_CF_PRODUTO_SERVICO_CODIGO code = company.Tables().Get(Catalogo::ProdutoServicoCodigo, 1);
    EXPECT_EQ(LeCampo(code.szCodigo), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(code.ucTipoCodigo, 4);
    // Both grade combinations of the product get its one composition list.
    for (const uint32_t key : {1u, 2u}) {
        const REG_CF_PRODUTO_SERVICO_CHAVE read = company.Tables().Get(Catalogo::ProdutoServicoChave, key);
        EXPECT_EQ(read.ulPonteiroComposicao, 10u);
        EXPECT_EQ(read.ulQtdComposicao, 3u);
        // The keys were written with grade items equal to their positions, so this also shows that
        // the conversion kept their order.
        EXPECT_EQ(read.usPonteiroTalvoItemGrade1, key);
    }
    const REG_CF_FILIAL shop = company.Tables().Get(Catalogo::Filial, branch);
    EXPECT_EQ(LeCampo(shop.szRazaoSocial), "Loja");
    EXPECT_EQ(LeCampo(shop.szEstado), "SC");
    EXPECT_EQ(LeCampo(shop.szNomeFantasia), "");
    EXPECT_TRUE(TemSeloValido(shop));
}

}  // namespace

namespace {

// A folder restored with a branch file of this build under an older stored version: its 832-byte records read as
// 752-byte ones would leave the last branch's tail out and shift every text, the tax number among them. The run
// refuses the file, names it, and leaves it and the version as they were. With 46 branches the file is also 52 whole
// records of the old layout, and its seals tell it instead of its length.
TEST_F(Conversion, ABranchFileOfAnotherLayoutStopsTheRunNamingIt) {
    // Both contents are taken before WriteOldErpTables runs, because that call replaces the branch
    // file with one in the old layout. This one does not divide evenly into records of 752 bytes.
    const std::string few = platform::ReadFile(folder + "CFFILIAL.DAT");
    ASSERT_NE(few.size() % 752, 0u);
    StoredTables tables = company.Tables();
    while (tables.Count(Catalogo::Filial) < 46)
        tables.AddBranch(Formata("%u", tables.Count(Catalogo::Filial) + 1));
    const std::string many = platform::ReadFile(folder + "CFFILIAL.DAT");
    // The file has 47 records, the blank one and 46 branches: 47 × 832 = 39,104 = 52 × 752. A
    // check of the length alone would accept it.
    ASSERT_EQ(many.size(), 52 * 752u);
    WriteOldErpTables(company, branch, 6);
    // The refusal depends on what gives the file away: the short one fails by its length and
    // counts as incomplete, while the long one passes that check and is recognised by its seals as
    // a newer layout.
    for (const auto& [current, refusal] : {std::pair{few, Msg::ArquivoIncompleto}, {many, Msg::LeiauteMaisNovo}}) {
        SCOPED_TRACE(current.size());
        WriteTestFile(folder + "CFFILIAL.DAT", current);
        StartTrace();
        EXPECT_EQ(Convert(), Falha(refusal));
        EXPECT_EQ(ArquivoDaFalha(Falha(refusal)), folder + "CFFILIAL.DAT");
        // The version must still be 6 after the first refusal for the second round to start from
        // the same step.
        EXPECT_EQ(Versions().usVersaoConexaoTalvo, 6);
        EXPECT_EQ(platform::ReadFile(folder + "CFFILIAL.DAT"), current);
        EXPECT_THAT(ReadTrace(), testing::HasSubstr("CFFILIAL.DAT"));
    }
}

// The company file holds its one record alone, which the step to layout 6 reads on its own: cut short or empty, it
// stops the run as the other converted files do, naming it, and stays as it was.
TEST_F(Conversion, ACompanyFileCutShortOrEmptyStopsTheRunNamingIt) {
    WriteOldErpTables(company, branch, 5);
    const std::string whole = platform::ReadFile(folder + "CFEMPRES.DAT");
    ASSERT_EQ(whole.size(), 512u);
    StartTrace();
    // An empty file, half a record, and records five bytes and one byte short: the last one shows
    // that the length must match exactly.
    for (const size_t left : {size_t{0}, size_t{256}, size_t{507}, size_t{511}}) {
        SCOPED_TRACE(left);
        WriteTestFile(folder + "CFEMPRES.DAT", whole.substr(0, left));
        EXPECT_EQ(Convert(), Falha(Msg::ArquivoIncompleto));
        EXPECT_EQ(Versions().usVersaoConexaoTalvo, 5);
        EXPECT_EQ(platform::ReadFile(folder + "CFEMPRES.DAT"), whole.substr(0, left));
    }
    EXPECT_THAT(ReadTrace(), testing::HasSubstr("CFEMPRES.DAT"));
    // With the whole file back, the same folder converts to the end. The four refused runs have
    // thus not damaged the other tables or left them half converted.
    WriteTestFile(folder + "CFEMPRES.DAT", whole);
    EXPECT_EQ(Convert(), S_OK);
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 9);
}

// The stock balances that the step to layout 3 keeps are copied record by record outside the common rewrite: a balance
// file cut short stops the run there too, and loses no balance.
TEST_F(Conversion, AStockBalanceFileCutShortStopsTheRun) {
    WriteOldErpTables(company, branch, 2);
    const std::string balances = platform::ReadFile(folder + "CFSLDES0001.DAT");
    // At layout 2 the file has the blank record and two balances, 3 × 104 = 312 bytes. Cutting
    // five bytes damages the last balance, which is that of the control's own branch: the one that
    // the step would keep.
    const std::string cut = balances.substr(0, balances.size() - 5);
    WriteTestFile(folder + "CFSLDES0001.DAT", cut);
    EXPECT_EQ(Convert(), Falha(Msg::ArquivoIncompleto));
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 2);
    // The file must be byte for byte the cut one, so the balance of the other branch, which this
    // step would drop, is still there as well.
    EXPECT_EQ(platform::ReadFile(folder + "CFSLDES0001.DAT"), cut);
}

}  // namespace
