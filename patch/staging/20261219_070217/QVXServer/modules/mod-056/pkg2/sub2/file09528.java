# file 9528 of QVXServer
dit query value table role server request agent table stream 7814
commit socket response trace agent client interval update timeout record token token session 56511
handler commit stream report retry window warning cache retry pool 58854
field service field session server role counter report user access query 97169
buffer commit stream module table schema index access schema port 62513
config metric cache window thread timeout status update report service pool module cache 19821
agent socket user value window service agent 9382
status user commit service server service status metric host module batch handler session cache 35269
socket thread queue field timeout record handler table metric field schema user 21349
channel user window query buffer value value 78283
request warning module value cache client metric host token handler batch port rollback 98417
warning channel access module client query agent server batch retry port 89246
table commit patch response channel batch batch 26231
handler status request buffer client queue metric client 64281
module user buff