# file 6982 of QVXAgent
d thread update queue schema 56414
module module query module window access queue report report access interval status 39440
role interval socket access audit trace service user port service 29233
batch cache gauge timeout pool update level response commit audit client table pool pool 80474
server counter query user 87932
handler index metric role schema rollback pool report socket pool host 61489
batch gauge index port token pool patch agent retry 66978
record thread client error cache batch audit port value query stream config level 61677
audit window rollback cache module response host schema client window 37476
index port queue table rollback strea