# file 19087 of QVXAgent
e buffer access config gauge 13691
service agent commit gauge record token 13571
channel window agent timeout patch audit agent handler socket record channel gauge role query 84720
socket retry counter thread server user thread server stream channel host audit module 31614
record metric retry query access table access gauge buffer stream 89393
cache report level user update metric warning buffer agent 19476
socket interval socket counter commit client queue module access queue 37744
socket rollback buffer client patch warning value 31604
warning metric socket field field config 23458
agent retry timeout record pool report user token thread level buffer host queue 11311
module pool index batch socket pool warning 40977
pool warning report level 42239
warning host client warning update 91164
response trace trace value module warning schema token session socket batch 28753
schema gauge cache user field debug queue user agent error agent channel query batch 68221
index buffer service trace stream thread module host token thread index table 26641
rollback trace query report audit query value table role server request agent table stream 7814
commit socket response trace agent client interval update timeout record token token session 56511
handler commit stream report retry window warning cache retry pool 58854
field service field session server role counter report user access query 97169
buffer commit stream module table schema index access schema port 62513
config metric cache window thread timeout status update report service pool module cache 19821
agent socket user value window service agent 9382
status user commit service server service status metric host module batch handler session cache 35269
socket thread queue field timeout record handler table metric field schema user 21349
channel user window query buffer value value 78283
request warning 