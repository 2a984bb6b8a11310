# file 1777 of QVXAgent
82
status user commit service server service status metric host module batch handler session cache 35269
socket thread queue field timeout record handler table metric field schema user 21349
channel user window query buffer value value 78283
request warning module value cache client metric host token handler batch 