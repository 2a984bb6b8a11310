# file 8355 of QVXServer
config channel 26513
host report index batch field pool field 13997
level timeout buffer host metric thread 1904
handler cache metric audit 75459
trace cache field commit buffer commit window interval role report trace 73229
service schema request request timeout session module index port audit rollback pool 25563
index commit buffer host timeout session table handler 44059
service interval timeout queue role client session gauge debug 41781
role patch report table level client 35750
interval 