-- Neovim's own client of the language server protocol, headless, against
-- sangrix-cli --lsp: formats a form, formats a range of a module, and reads
-- the diagnostics of a module that does not balance. What it gets goes to
-- files in the folder SANGRIX_CARPETA, for neovim.sh to compare.
local carpeta = vim.env.SANGRIX_CARPETA
local cli = vim.env.SANGRIX_CLI

local function fallar(texto)
  io.stderr:write('sesion.lua: ' .. texto .. '\n')
  vim.cmd('cquit 1')
end

-- Visual Basic's files are Windows-1252.
vim.o.fileencodings = 'cp1252'

local cliente = vim.lsp.start_client({
  name = 'sangrix',
  cmd = { cli, '--lsp', '--settings', carpeta .. '/config.ini' },
  root_dir = carpeta,
})
if not cliente then
  fallar('no arranca ' .. cli)
end

local function abrir(nombre)
  vim.cmd('edit ' .. carpeta .. '/' .. nombre)
  local buffer = vim.api.nvim_get_current_buf()
  vim.lsp.buf_attach_client(buffer, cliente)
  local listo = vim.wait(20000, function()
    local c = vim.lsp.get_client_by_id(cliente)
    return c ~= nil and c.initialized
  end, 20)
  if not listo then
    fallar('el servidor no termina initialize')
  end
  return buffer
end

-- The whole form.
abrir('frmPrincipal.frm')
vim.lsp.buf.formatting_sync(nil, 20000)
vim.cmd('silent write! ' .. carpeta .. '/formateado.frm')

-- Lines 6 to 8 of the module, asked of this buffer and waited for, so
-- that a failure says what came back.
local buffer = abrir('ejemplo.bas')
local pedido = vim.lsp.util.make_given_range_params({ 6, 0 }, { 8, 0 })
pedido.options = vim.lsp.util.make_formatting_params({}).options
local respuestas, fallo = vim.lsp.buf_request_sync(buffer, 'textDocument/rangeFormatting',
  pedido, 20000)
local respuesta = respuestas and respuestas[cliente]
if not respuesta then
  fallar('el formato de un rango no llega: ' .. tostring(fallo))
elseif respuesta.err or not respuesta.result then
  fallar('el formato de un rango falla: ' .. vim.inspect(respuesta))
end
vim.lsp.util.apply_text_edits(respuesta.result, buffer,
  vim.lsp.get_client_by_id(cliente).offset_encoding)
vim.cmd('silent write! ' .. carpeta .. '/rango.bas')

-- The diagnostics of a module that does not balance.
buffer = abrir('modDesbalanceado.bas')
if not vim.wait(20000, function()
  return #vim.diagnostic.get(buffer) > 0
end, 20) then
  fallar('no llegan los diagnósticos')
end
local lineas = {}
for _, d in ipairs(vim.diagnostic.get(buffer)) do
  table.insert(lineas, string.format('%d:%d:%s', d.lnum, d.severity, d.message))
end
vim.fn.writefile(lineas, carpeta .. '/diagnosticos.txt')

vim.lsp.stop_client(cliente)
vim.wait(5000, function()
  return vim.lsp.get_client_by_id(cliente) == nil
end, 20)
vim.cmd('qall!')
