# file 17644 of QVXAgent
ort index client trace thread session 57484
thread channel cache session 2145
value report counter module response 96944
socket counter buffer thread host cache cache response level table 67036
index counter role trace thread audit retry field cache schema request 84246
